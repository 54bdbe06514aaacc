#pragma once

#include "platform/core/log.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Hands a link to the system's browser or store app. Only plain http, https and store links pass: anything
// else (file:, javascript:, text with spaces or control characters, a leading '-') is refused and logged,
// so a link from scene data can never become a local file, a command or an option.
class UrlOpener {
public:
    // Starts the system opener with the link as its only argument.
    using Launcher = std::function<bool(const std::string& url)>;

    explicit UrlOpener(Log& log, Launcher launcher = LaunchWithSystemOpener);

    // True when the link was handed to the launcher and it started.
    bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // Starts xdg-open with an argument list, never through a shell, and does not wait for it: it may stay
    // until the browser it opened is closed, and the frame must go on meanwhile.
    static bool LaunchWithSystemOpener(const std::string& url);

private:
    Log& m_log;
    Launcher m_launcher;
};

} // namespace platform
