#pragma once

#include "platform/core/result.hpp"

#include <functional>

namespace platform {

// What differs between a desktop and a browser page in reaching a display and waiting between frames.

// True when there is a display to open a window on (a page always has its canvas).
bool HasDisplay();
// Starts SDL's video on the display there is; the error says which display did not answer.
Result<void> StartVideo();
// Waits between two frames; in a page this hands the browser its turn.
void SleepBetweenFrames(float seconds);
// Calls `leaving` at once when the page is hidden or closed, while it can still save; a desktop window
// tells this through its own events instead.
void WatchPageLeaving(const std::function<void()>& leaving);

} // namespace platform
