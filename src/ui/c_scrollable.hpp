#pragma once

#include "platform/core/math.hpp"

namespace platform {
class RectTransform;
}

namespace Vantor::UI {

// Scrolls content along one axis: it follows the finger while dragged, then glides on with a velocity that
// keeps one ten-thousandth of itself per second, within fixed limits of the content's anchored coordinate.
// The owner feeds it its swipe steps and calls UpdateScroll every frame.
class CScrollable {
public:
    // axis: a SwipeAxis value, 0 = x, 1 = y; limit: lower (x) and upper (y) bound.
    CScrollable(platform::RectTransform& target, int axis, platform::Vector2 limit);

    void OnBeginScroll() { m_scrolling = true; }
    void OnEndScroll() { m_scrolling = false; }
    // A swipe step in screen pixels.
    void OnScroll(platform::Vector2 delta);
    void UpdateScroll(float dt);

    platform::Vector2 GetVelocity() const { return m_velocity; }
    void SetVelocity(platform::Vector2 velocity) { m_velocity = velocity; }
    bool IsScrolling() const { return m_scrolling; }

private:
    float ClampToLimit(float value) const;

    platform::RectTransform& m_target;
    int m_axisInt;
    platform::Vector2 m_limit;
    platform::Vector2 m_velocity;
    platform::Vector2 m_prevPos;
    float m_decelerationRate = 0.0001f;
    bool m_scrolling = false;
};

} // namespace Vantor::UI
