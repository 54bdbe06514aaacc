/*
 * Moves a rectangle along one axis, by drag steps or by momentum, clamped to the limits either
 * way. OnScroll shifts the target between frames, and UpdateScroll measures that shift to learn a
 * velocity. Once the drag ends, UpdateScroll spends the same velocity as a glide.
 */
#include "ui/c_scrollable.hpp"

#include "platform/core/rect_transform.hpp"
#include "util/math_extensions.hpp"
#include "util/rect_transform_extensions.hpp"

#include <cmath>

namespace Vantor::UI {

namespace {

float& AxisOf(platform::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Below this speed, in canvas units per second, a glide stops.
constexpr float kMinSpeed = 1.0f;

} // namespace

CScrollable::CScrollable(platform::RectTransform& target, int axis, platform::Vector2 limit)
    : m_target(target), m_axisInt(axis), m_limit(limit), m_prevPos(target.GetAnchoredPosition()) {}

float CScrollable::ClampToLimit(float value) const {
    return MathExtensions::Clamp(value, m_limit.x, m_limit.y);
}

void CScrollable::OnScroll(platform::Vector2 delta) {
    platform::Vector2 p = m_target.GetAnchoredPosition();
    platform::Vector2 step = RectTransformExtensions::GetScaledPos(m_target, delta);
    AxisOf(p, m_axisInt) = ClampToLimit(AxisOf(p, m_axisInt) + AxisOf(step, m_axisInt));
    m_target.SetAnchoredPosition(p);
}

void CScrollable::UpdateScroll(float dt) {
    platform::Vector2 p = m_target.GetAnchoredPosition();
    if (m_scrolling) {
        // A frame without time says nothing about speed.
        if (dt > 0.0f) {
            const platform::Vector2 v = (p - m_prevPos) / dt;
            // Eases towards the measured speed: at dt 0.05 a tenth of the gap is closed, and from
            // 0.5 upwards all of it.
            const float factor = MathExtensions::Clamp(2.0f * dt, 0.0f, 1.0f);
            m_velocity = m_velocity + (v - m_velocity) * factor;
        }
    } else {
        float& speed = AxisOf(m_velocity, m_axisInt);
        // Raising the rate to dt makes the decay independent of the frame rate: half a second
        // leaves 0.01, so 500 becomes 5.
        speed *= std::pow(m_decelerationRate, dt);
        if (std::fabs(speed) < kMinSpeed) {
            speed = 0.0f;
        }
        AxisOf(p, m_axisInt) = ClampToLimit(AxisOf(p, m_axisInt) + speed * dt);
        m_target.SetAnchoredPosition(p);
    }
    // Stored in both states, so the first dragged frame measures only its own movement.
    m_prevPos = m_target.GetAnchoredPosition();
}

} // namespace Vantor::UI
