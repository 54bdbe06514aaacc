/*
 * Keeps a clamped progress between two end points and turns it into a position when moved.
 */
#include "pretend/core/paths/waypoint.hpp"

#include <algorithm>

namespace Vantor {

Waypoint::Waypoint(platform::Vector2 min, platform::Vector2 max, float speed)
    : m_cur(min), m_min(min), m_max(max), m_speed(speed) {}

void Waypoint::SetProgress(float progress) {
    m_progress = std::clamp(progress, 0.0f, 1.0f);
}

bool Waypoint::Moving(float dt, bool isBackwards) {
    const float p = isBackwards ? m_progress - m_speed * dt : m_progress + m_speed * dt;
    SetProgress(p);
    m_cur = platform::Vector2::Lerp(m_min, m_max, m_progress);
    // Tests the unclamped p: from 0.75 with a step of 0.25, p is 1 and still counts as moving; the
    // next call gets 1.25 and reports the end.
    return isBackwards ? p >= 0.0f && p < 1.0f : p > 0.0f && p <= 1.0f;
}

void Waypoint::Reset() {
    m_progress = 0.0f;
    m_cur = m_min;
}

} // namespace Vantor
