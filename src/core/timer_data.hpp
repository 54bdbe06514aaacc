/*
 * Holds the numbers a Timer works on; the setters check no range, so the elapsed time may pass the
 * length.
 */
#pragma once

namespace Vantor::Chrono {

// A timer's length, elapsed time and time scale, in seconds.
class TimerData {
public:
    explicit TimerData(float max) : m_max(max) {}
    TimerData(float max, float multiplier) : m_max(max), m_multiplier(multiplier) {}

    float GetMax() const { return m_max; }
    void SetMax(float max) { m_max = max; }
    float GetCur() const { return m_cur; }
    void SetCur(float cur) { m_cur = cur; }
    float GetMultiplier() const { return m_multiplier; }
    void SetMultiplier(float multiplier) { m_multiplier = multiplier; }

private:
    float m_max;
    float m_cur = 0.0f;
    // Scales each step: 2 runs the timer twice as fast, 0 holds it still.
    float m_multiplier = 1.0f;
};

} // namespace Vantor::Chrono
