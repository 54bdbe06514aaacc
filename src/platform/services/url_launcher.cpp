#include "platform/services/url_opener.hpp"

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Openers still running. An opener may stay until the browser it started is closed, so none is waited for;
// each is reaped once it has ended, at the next link, so that none is left behind as a zombie.
std::vector<pid_t>& RunningOpeners() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapEndedOpeners() {
    std::erase_if(RunningOpeners(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace

bool UrlOpener::LaunchWithSystemOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    ReapEndedOpeners();
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    RunningOpeners().push_back(pid);
    return true;
}

} // namespace platform
