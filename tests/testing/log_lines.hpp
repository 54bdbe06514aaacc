#pragma once

#include <string>
#include <vector>

namespace platform {
class Log;
}

namespace testsupport {

// The error lines the log still keeps, oldest first.
std::vector<std::string> ErrorLines(const platform::Log& log);

} // namespace testsupport
