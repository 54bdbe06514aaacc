#include "testing/game_process.hpp"

#include <cstdio>
#include <sys/wait.h>

namespace testsupport {

GameRun RunHeadlessGame(const std::string& arguments) {
    const std::string command =
        std::string(MIRABECK_EXECUTABLE) + " --headless --mute " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "cannot start " + command};
    }
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace testsupport
