#pragma once

#include "core/timer_data.hpp"

namespace Vantor::Chrono {

// Counts elapsed time towards a maximum; its owner advances it with the frame time.
class Timer {
public:
    explicit Timer(float max) : m_data(max) {}
    explicit Timer(int max) : m_data(static_cast<float>(max)) {}
    // Takes a copy: later changes to timerData do not reach the timer.
    explicit Timer(const TimerData& timerData) : m_data(timerData) {}

    // Advances by multiplier * dT; true while the elapsed time is at most the length. The step that
    // passes the end already reports false and keeps the overshoot.
    bool UpdateTimer(float dT);
    void Reset() { m_data.SetCur(0.0f); }
    // Gives time back, clamping the elapsed time into 0..length.
    void AddTime(float time);
    float GetCurrentTime() const { return m_data.GetCur(); }
    // The time left; negative once the timer has passed its end.
    float GetDeltaTime() const { return m_data.GetMax() - m_data.GetCur(); }
    // The fraction done, not clamped.
    float GetPercentage() const { return m_data.GetCur() / m_data.GetMax(); }

private:
    TimerData m_data;
};

} // namespace Vantor::Chrono
