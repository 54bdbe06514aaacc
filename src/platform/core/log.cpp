#include "platform/core/log.hpp"

#include <algorithm>
#include <iostream>

namespace platform {

void Log::Write(LogLevel level, std::string_view text) {
    // A long play session keeps only the recent lines in memory; the oldest quarter goes at once.
    if (m_entries.size() >= kKeptEntries) {
        m_entries.erase(m_entries.begin(), m_entries.begin() + kKeptEntries / 4);
    }
    m_errorWritten = m_errorWritten || level == LogLevel::Error;
    m_entries.push_back({level, std::string(text)});
    if (m_echo && level >= m_echoMinimum) {
        std::cerr << (level == LogLevel::Error     ? "error: "
                      : level == LogLevel::Warning ? "warning: "
                                                   : "")
                  << text << '\n';
    }
}

bool Log::Contains(std::string_view fragment) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

bool Log::HasErrors() const {
    return m_errorWritten;
}

} // namespace platform
