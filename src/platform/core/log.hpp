#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The host's information and error logs. Recent lines are kept in memory (tests read them back) and, when
// echo is on, written to stderr from the given level up.
class Log {
public:
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    void SetEcho(bool echo, LogLevel minimum = LogLevel::Info) {
        m_echo = echo;
        m_echoMinimum = minimum;
    }
    const std::vector<LogEntry>& Entries() const { return m_entries; }
    bool Contains(std::string_view fragment) const;
    // True once an error was written since the last Clear, even if its line is no longer kept.
    bool HasErrors() const;
    void Clear() {
        m_entries.clear();
        m_errorWritten = false;
    }

    static constexpr std::size_t kKeptEntries = 8192;

private:
    std::vector<LogEntry> m_entries;
    bool m_errorWritten = false;
    bool m_echo = false;
    LogLevel m_echoMinimum = LogLevel::Info;
};

} // namespace platform
