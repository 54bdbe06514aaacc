#include "platform/device/display.hpp"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace platform {

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

const char* DriversToTry() {
    if (IsSet("WAYLAND_DISPLAY")) {
        return IsSet("DISPLAY") ? "wayland,x11" : "wayland";
    }
    return "x11";
}

std::string DisplayName() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    std::string name;
    if (IsSet("WAYLAND_DISPLAY")) {
        name = std::string("WAYLAND_DISPLAY=") + wayland;
    }
    if (IsSet("DISPLAY")) {
        name += (name.empty() ? "" : ", ") + std::string("DISPLAY=") + x11;
    }
    return name.empty() ? "no DISPLAY or WAYLAND_DISPLAY set" : name;
}

} // namespace

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

Result<void> StartVideo() {
    // Unless a driver is asked for by name, only the display systems the environment names are tried: a
    // missing display then fails here, where the fallbacks would draw off screen at full speed forever, a
    // window nobody sees.
    const bool chosen = IsSet("SDL_VIDEODRIVER");
    if (!chosen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversToTry());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Error{"no display answers at " + DisplayName() + " (" + SDL_GetError() + ")"};
    }
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Error{"no display answers at " + DisplayName() + " (only the " + driver + " driver started)"};
    }
    return {};
}

void SleepBetweenFrames(float seconds) {
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
}

void WatchPageLeaving(const std::function<void()>&) {}

} // namespace platform
