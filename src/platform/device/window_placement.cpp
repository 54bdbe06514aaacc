/*
 * Works out where a window goes by arithmetic alone: the tighter of two side limits sets the
 * scale, and both functions end in the same centring.
 */
#include "platform/device/window_placement.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

WindowPlacement FitToDisplay(Vector2 screenSize, const WindowPlacement& usable) {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || usable.width <= 0 || usable.height <= 0) {
        return CentreOnDisplay(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y), usable);
    }
    // A 1080 by 1920 screen in a usable 1920 by 1000 area gets min(900 / 1920, 1728 / 1080) =
    // 0.46875, so a window of 506 by 900.
    const float scale = std::min(static_cast<float>(usable.height) * kFittedWindowShare / screenSize.y,
                                 static_cast<float>(usable.width) * kFittedWindowShare / screenSize.x);
    // Rounded down, so that the shape never pushes a side past its limit.
    const int width = std::max(1, static_cast<int>(std::floor(screenSize.x * scale)));
    const int height = std::max(1, static_cast<int>(std::floor(screenSize.y * scale)));
    return CentreOnDisplay(width, height, usable);
}

WindowPlacement CentreOnDisplay(int width, int height, const WindowPlacement& usable) {
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

} // namespace platform
