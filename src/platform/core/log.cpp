#include "platform/core/log.hpp"

#include <algorithm>
#include <iostream>

namespace platform {

void Log::Write(LogLevel level, std::string_view text) {
    m_entries.push_back({level, std::string(text)});
    if (m_echo && level >= m_echoMinimum) {
        std::cerr << (level == LogLevel::Error ? "error: " : "") << text << '\n';
    }
}

bool Log::Contains(std::string_view fragment) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

bool Log::HasErrors() const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const LogEntry& e) { return e.level == LogLevel::Error; });
}

} // namespace platform
