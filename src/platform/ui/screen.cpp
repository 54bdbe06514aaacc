/*
 * Converts between screen pixels and viewport fractions by dividing or multiplying by the screen
 * size.
 */
#include "platform/ui/screen.hpp"

#include <cmath>

namespace platform {

int Camera::GetPixelWidth() const {
    return static_cast<int>(std::lround(m_screenSize.x));
}

int Camera::GetPixelHeight() const {
    return static_cast<int>(std::lround(m_screenSize.y));
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const {
    // Guards the division: one side of 0 or less makes both coordinates 0. Otherwise (540, 480) on
    // 1080 x 1920 gives (0.5, 0.25).
    if (m_screenSize.x <= 0.0f || m_screenSize.y <= 0.0f) {
        return {};
    }
    return {screen.x / m_screenSize.x, screen.y / m_screenSize.y};
}

Vector2 Camera::ViewportToScreenPoint(Vector2 viewport) const {
    return Vector2::Scale(viewport, m_screenSize);
}

} // namespace platform
