/*
 * Starts Xvfb as a child process and learns its display number through a pipe. The constructor
 * blocks until the number or the end of the pipe arrives; failures end up in m_problem with
 * m_display left empty.
 */
#include "testing/x_server.hpp"

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

XServer::XServer(const std::string& screen) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        m_problem = "cannot make a pipe for the X server";
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        // The server picks a free display and writes its number to the pipe once it accepts clients.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent held this end open, read would never see the end of the pipe if the child
    // died without writing.
    close(pipeEnds[1]);
    if (m_pid < 0) {
        close(pipeEnds[0]);
        m_problem = "cannot start Xvfb";
        return;
    }
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeEnds[0]);
    if (number.empty()) {
        m_problem = "Xvfb did not start (is the xvfb package installed?)";
        return;
    }
    m_display = ":" + number;
}

XServer::~XServer() {
    // After a failed pipe or fork m_pid is -1, which kill would take as every process it may
    // signal.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

} // namespace testsupport
