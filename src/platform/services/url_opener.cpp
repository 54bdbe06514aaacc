#include "platform/services/url_opener.hpp"

#include "platform/core/quoted.hpp"

#include <algorithm>
#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr std::array<std::string_view, 4> kAllowedSchemes{"https://", "http://", "market://", "itms-apps://"};

bool IsPlainLinkCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '`' && c != '<' && c != '>';
}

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

UrlOpener::UrlOpener(Log& log, Launcher launcher) : m_log(log), m_launcher(std::move(launcher)) {}

bool UrlOpener::IsAllowed(std::string_view url) {
    const bool knownScheme =
        std::any_of(kAllowedSchemes.begin(), kAllowedSchemes.end(), [&](std::string_view s) {
            return url.size() > s.size() && url.substr(0, s.size()) == s;
        });
    return knownScheme && std::all_of(url.begin(), url.end(), IsPlainLinkCharacter);
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        m_log.Error("refused to open a link that is not a plain web or store link: " + Quoted(url));
        return false;
    }
    m_log.Info("opening link " + std::string(url));
    return m_launcher(std::string(url));
}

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
