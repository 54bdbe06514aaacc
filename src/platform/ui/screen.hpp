#pragma once

#include "platform/core/math.hpp"

namespace platform {

// The camera that shows the screen-space UI. World space is screen pixels, so world and screen points
// coincide; viewport points run from 0 to 1 across the screen.
class Camera {
public:
    explicit Camera(Vector2 screenSize) : m_screenSize(screenSize) {}

    Vector2 GetScreenSize() const { return m_screenSize; }
    int GetPixelWidth() const;
    int GetPixelHeight() const;

    // (x / width, y / height); (0, 0) for an empty screen.
    Vector2 ScreenToViewportPoint(Vector2 screen) const;
    Vector2 ViewportToScreenPoint(Vector2 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return world; }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return screen; }

private:
    Vector2 m_screenSize;
};

} // namespace platform
