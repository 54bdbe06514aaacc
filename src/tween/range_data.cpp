/*
 * Draws a random value from a range after putting its bounds in order, once per range.
 */
#include "tween/range_data.hpp"

#include "platform/core/math.hpp"
#include "util/math_extensions.hpp"

namespace Vantor {

namespace {
constexpr float kLongestRange = 1000.0f;
}

void RangeData::Clamp() {
    if (m_hasClamped) {
        return;
    }
    m_min = MathExtensions::Clamp(m_min, 0.0f, kLongestRange);
    // The clamped minimum is the floor here, so a reversed range such as 5..2 becomes 5..5.
    m_max = MathExtensions::Clamp(m_max, m_min, kLongestRange);
    m_hasClamped = true;
}

float RangeData::GetRand() {
    Clamp();
    if (platform::Approximately(m_min, m_max)) {
        return m_max;
    }
    auto random = MathExtensions::GetRandom();
    return m_min + (m_max - m_min) * static_cast<float>(random.NextDouble());
}

} // namespace Vantor
