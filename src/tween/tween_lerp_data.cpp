/*
 * Moves a set of floats from start to end in two phases, a delay and then an interpolation. The
 * optional timers hold the phase: delay timer set means waiting, lerp timer set means moving,
 * neither means finished. The constructors lead to one that calls Replay(), so a new node is ready
 * for Lerping().
 */
#include "tween/tween_lerp_data.hpp"

#include "util/math_extensions.hpp"

#include <algorithm>

namespace Vantor::Tween {

namespace {

TweenData LinearTo(float duration, float delay) {
    return TweenData(TweenType::To, Easing::Linear, std::make_shared<TimeData>(duration, delay));
}

} // namespace

TweenLerpData::TweenLerpData(float start, float end, TweenData tweenData)
    : TweenLerpData(std::vector<float>{start}, std::vector<float>{end}, std::move(tweenData)) {}

TweenLerpData::TweenLerpData(std::vector<float> start, std::vector<float> end, TweenData tweenData)
    : m_start(std::move(start)), m_end(std::move(end)), m_tweenData(std::move(tweenData)) {
    Replay();
}

TweenLerpData::TweenLerpData(std::vector<float> start, std::vector<float> end, float duration, float delay)
    : TweenLerpData(std::move(start), std::move(end), LinearTo(duration, delay)) {}

TweenLerpData::TweenLerpData(platform::Vector2 start, platform::Vector2 end, float duration, float delay)
    : TweenLerpData(std::vector<float>{start.x, start.y}, std::vector<float>{end.x, end.y}, duration, delay) {
}

TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(std::vector<float>{start}, std::vector<float>{end}, duration, delay) {}

TweenLerpData::TweenLerpData(float start, float end, std::shared_ptr<TimeData> timeData)
    : TweenLerpData(start, end, TweenData(TweenType::To, Easing::Linear, std::move(timeData))) {}

void TweenLerpData::Init(std::vector<float> start, std::vector<float> end, TweenData tweenData) {
    m_start = std::move(start);
    m_end = std::move(end);
    m_tweenData = std::move(tweenData);
    Replay();
}

void TweenLerpData::Replay() {
    m_values.assign(m_start.begin(), m_start.end());
    // Even a zero delay gets a timer, so each run passes through the waiting phase. The time data
    // must not be null.
    m_delayTimer.emplace(m_tweenData.m_timeData->m_delay.GetRand());
    m_lerpTimer.reset();
}

bool TweenLerpData::Lerping(float dt) {
    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) {
            return true;
        }
        // What is left of dt beyond the delay is dropped; the node starts moving on its next call.
        m_lerpTimer.emplace(m_tweenData.m_timeData->m_duration.GetRand());
        m_delayTimer.reset();
        return true;
    }
    if (m_lerpTimer) {
        m_lerpTimer->UpdateTimer(dt);
        const float progress = m_lerpTimer->GetPercentage();
        // Progress of exactly 1 is still interpolated, and the node finishes on a later call. That
        // call leaves the values as the last Lerp() wrote them; Done() is what sets the exact end
        // values.
        if (progress > 1.0f) {
            m_lerpTimer.reset();
            return false;
        }
        Lerp(progress);
        return true;
    }
    return false;
}

void TweenLerpData::Lerp(float percentage) {
    const float eased = CEasings::GetEasing(percentage, m_tweenData.m_easeType);
    // A curve that overshoots therefore rests at the start or end value. With start 10, end 20 and
    // a factor of 0.25 the value is 12.5.
    const float factor = MathExtensions::Clamp(eased, 0.0f, 1.0f);
    // Start and end must each hold at least as many elements as the values.
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_values[i] = m_start[i] + (m_end[i] - m_start[i]) * factor;
    }
}

void TweenLerpData::Done() {
    m_lerpTimer.reset();
    m_delayTimer.reset();
    m_values.assign(m_end.begin(), m_end.end());
}

void TweenLerpData::Swap() {
    // The current values stay as they are until Replay(), Lerp() or Done() rewrites them. The end
    // array must be at least as long as the start array.
    std::swap_ranges(m_start.begin(), m_start.end(), m_end.begin());
}

} // namespace Vantor::Tween
