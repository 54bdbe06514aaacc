#pragma once

#include <string>
#include <sys/types.h>

namespace testsupport {

// A virtual X server of its own for one test, on the first free display, with one screen of the given
// width x height x depth; stopped when this goes away.
class XServer {
public:
    explicit XServer(const std::string& screen = "1920x1920x24");
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    // ":N", or empty when the server could not start (see Problem()).
    const std::string& Display() const { return m_display; }
    const std::string& Problem() const { return m_problem; }

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_problem;
};

} // namespace testsupport
