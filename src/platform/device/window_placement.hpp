#pragma once

#include "platform/core/math.hpp"

namespace platform {

// A window's place on the desktop in screen coordinates, origin top left.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlacement&) const = default;
};

// The share of the usable height a window fitted to the display takes, leaving room for its title bar.
inline constexpr float kFittedWindowShare = 0.9f;

// The largest window of the screen's shape whose sides are at most kFittedWindowShare of the usable area's,
// centred in the area.
WindowPlacement FitToDisplay(Vector2 screenSize, const WindowPlacement& usable);

// A window of exactly the given size, centred in the usable area.
WindowPlacement CentreOnDisplay(int width, int height, const WindowPlacement& usable);

} // namespace platform
