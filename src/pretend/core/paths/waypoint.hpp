#pragma once

#include "platform/core/math.hpp"

namespace Vantor {

// One straight segment of a route and how far along it the current point is. Speed is progress per
// second, so every segment takes 1 / speed seconds whatever its length.
class Waypoint {
public:
    Waypoint(platform::Vector2 min, platform::Vector2 max, float speed);

    platform::Vector2 GetCur() const { return m_cur; }
    platform::Vector2 GetMin() const { return m_min; }
    platform::Vector2 GetMax() const { return m_max; }
    platform::Vector2 GetMid() const { return (m_min + m_max) / 2.0f; }
    float GetProgress() const { return m_progress; }
    // Limited to 0 to 1.
    void SetProgress(float progress);

    // Advances (or, backwards, goes back) by speed × dt; true while the segment is not yet finished in
    // that direction.
    bool Moving(float dt, bool isBackwards);
    void Reset();

private:
    platform::Vector2 m_cur;
    platform::Vector2 m_min;
    platform::Vector2 m_max;
    float m_progress = 0.0f;
    float m_speed;
};

} // namespace Vantor
