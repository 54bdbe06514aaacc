/*
 * Moves a timer's elapsed time forward by scaled frame time, or back by a grant.
 */
#include "core/timer.hpp"

#include "util/math_extensions.hpp"

namespace Vantor::Chrono {

bool Timer::UpdateTimer(float dT) {
    m_data.SetCur(m_data.GetCur() + m_data.GetMultiplier() * dT);
    return m_data.GetCur() <= m_data.GetMax();
}

void Timer::AddTime(float time) {
    // With length 10 and 3 elapsed, adding 5 gives -2, clamped to 0.
    m_data.SetCur(MathExtensions::Clamp(m_data.GetCur() - time, 0.0f, m_data.GetMax()));
}

} // namespace Vantor::Chrono
