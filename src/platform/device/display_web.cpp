#include "platform/device/display.hpp"

#include <SDL.h>
#include <cmath>
#include <emscripten.h>
#include <string>

extern "C" void mirabeck_watch_page_leaving();

namespace platform {

namespace {

std::function<void()>& Leaving() {
    static std::function<void()> leaving;
    return leaving;
}

} // namespace

bool HasDisplay() {
    return true;
}

Result<void> StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Error{std::string("the page has no canvas to draw on (") + SDL_GetError() + ")"};
    }
    return {};
}

// Sleeping hands the browser its turn: it shows the frame, delivers input and runs the page's timers.
void SleepBetweenFrames(float seconds) {
    emscripten_sleep(static_cast<unsigned>(std::lround(seconds * 1000.0f)));
}

void WatchPageLeaving(const std::function<void()>& leaving) {
    const bool first = !Leaving();
    Leaving() = leaving;
    if (first) {
        mirabeck_watch_page_leaving();
    }
}

} // namespace platform

// Called by the page while the game waits between frames, so the game's state is whole.
extern "C" EMSCRIPTEN_KEEPALIVE void mirabeck_page_leaving() {
    if (platform::Leaving()) {
        platform::Leaving()();
    }
}
