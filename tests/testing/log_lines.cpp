/*
 * Picks the entries of error level out of a log and copies their texts in the log's own order.
 */
#include "testing/log_lines.hpp"

#include "platform/core/log.hpp"

namespace testsupport {

std::vector<std::string> ErrorLines(const platform::Log& log) {
    std::vector<std::string> out;
    for (const platform::LogEntry& entry : log.Entries()) {
        if (entry.level == platform::LogLevel::Error) {
            out.push_back(entry.text);
        }
    }
    return out;
}

} // namespace testsupport
