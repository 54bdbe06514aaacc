/*
 * Computes easing factors with stateless formulas: progress k, nominally 0..1, goes in and a
 * factor comes back. In starts slowly and Out is its mirror image, 1 - In(1 - k). InOut squeezes
 * In into the first half of the progress and Out into the second, and the two halves meet at 0.5.
 * Back and Elastic leave 0..1 on the way, so a caller that needs a bounded factor has to cut it.
 */
#include "tween/easing_curves.hpp"

#include "platform/core/math.hpp"

#include <cmath>

namespace Vantor::Tween {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kElasticPeriod = 0.4f;
constexpr float kElasticPhase = 0.1f;
// This is 2.75 squared, so the first arc of Bounce::Out reaches 1 exactly at k = 1/2.75.
constexpr float kBounceFactor = 7.5625f;

bool IsZero(float k) {
    return platform::Approximately(k, 0.0f);
}
bool IsOne(float k) {
    return platform::Approximately(k, 1.0f);
}

// The phase is a quarter of the period, so the sine is -1 at m = 0. That makes Elastic::In end at
// 1 and Elastic::Out start at 0.
float ElasticWave(float m) {
    return std::sin((m - kElasticPhase) * kTwoPi / kElasticPeriod);
}

} // namespace

float Quadratic::In(float k) {
    return k * k;
}
float Quadratic::Out(float k) {
    return k * (2.0f - k);
}
float Quadratic::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) {
        return 0.5f * k2 * k2;
    }
    // For k = 0.75, m is 0.5 and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
    const float m = k2 - 1.0f;
    return -0.5f * (m * (m - 2.0f) - 1.0f);
}

float Cubic::In(float k) {
    return k * k * k;
}
float Cubic::Out(float k) {
    // m runs from -1 to 0 and an odd power keeps its sign, so 1 is added; k = 0.5 gives -0.125 + 1
    // = 0.875.
    const float m = k - 1.0f;
    return m * m * m + 1.0f;
}
float Cubic::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) {
        return 0.5f * k2 * k2 * k2;
    }
    const float m = k2 - 2.0f;
    return 0.5f * (m * m * m + 2.0f);
}

float Quartic::In(float k) {
    return k * k * k * k;
}
float Quartic::Out(float k) {
    // An even power loses the sign of m, so it is subtracted from 1 here, where the cubic and
    // quintic curves add it.
    const float m = k - 1.0f;
    return 1.0f - m * m * m * m;
}
float Quartic::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) {
        return 0.5f * k2 * k2 * k2 * k2;
    }
    const float m = k2 - 2.0f;
    return -0.5f * (m * m * m * m - 2.0f);
}

float Quintic::In(float k) {
    return k * k * k * k * k;
}
float Quintic::Out(float k) {
    const float m = k - 1.0f;
    return m * m * m * m * m + 1.0f;
}
float Quintic::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) {
        return 0.5f * k2 * k2 * k2 * k2 * k2;
    }
    const float m = k2 - 2.0f;
    return 0.5f * (m * m * m * m * m + 2.0f);
}

float Sinusoidal::In(float k) {
    return 1.0f - std::cos(k * kPi * 0.5f);
}
float Sinusoidal::Out(float k) {
    return std::sin(k * kPi * 0.5f);
}
float Sinusoidal::InOut(float k) {
    return 0.5f * (1.0f - std::cos(kPi * k));
}

float Exponential::In(float k) {
    // The power alone gives 1/1024 at k = 0, so the start is forced to 0.
    return IsZero(k) ? 0.0f : std::pow(1024.0f, k - 1.0f);
}
float Exponential::Out(float k) {
    // Likewise the formula reaches only 1 - 1/1024 at k = 1.
    return IsOne(k) ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * k);
}
float Exponential::InOut(float k) {
    if (IsZero(k)) {
        return 0.0f;
    }
    if (IsOne(k)) {
        return 1.0f;
    }
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) {
        return 0.5f * std::pow(1024.0f, k2 - 1.0f);
    }
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (k2 - 1.0f)));
}

float Circular::In(float k) {
    // k must stay within -1..1; beyond that the root's argument is negative and the result is NaN.
    return 1.0f - std::sqrt(1.0f - k * k);
}
float Circular::Out(float k) {
    const float m = k - 1.0f;
    return std::sqrt(1.0f - m * m);
}
float Circular::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) {
        return -0.5f * (std::sqrt(1.0f - k2 * k2) - 1.0f);
    }
    const float m = k2 - 2.0f;
    return 0.5f * (std::sqrt(1.0f - m * m) + 1.0f);
}

float Elastic::In(float k) {
    if (IsZero(k)) {
        return 0.0f;
    }
    if (IsOne(k)) {
        return 1.0f;
    }
    const float m = k - 1.0f;
    // At k = 0 this would give about -0.001, hence the early return above.
    return -(std::pow(2.0f, 10.0f * m) * ElasticWave(m));
}
float Elastic::Out(float k) {
    if (IsZero(k)) {
        return 0.0f;
    }
    if (IsOne(k)) {
        return 1.0f;
    }
    return std::pow(2.0f, -10.0f * k) * ElasticWave(k) + 1.0f;
}
float Elastic::InOut(float k) {
    const float k2 = k * 2.0f;
    const float m = k2 - 1.0f;
    if (k2 < 1.0f) {
        return -0.5f * std::pow(2.0f, 10.0f * m) * ElasticWave(m);
    }
    return std::pow(2.0f, -10.0f * m) * ElasticWave(m) * 0.5f + 1.0f;
}

float Back::In(float k) {
    // The result is negative until k passes s / (s + 1), about 0.63; k = 0.5 gives about -0.088.
    return k * k * ((s + 1.0f) * k - s);
}
float Back::Out(float k) {
    const float m = k - 1.0f;
    return m * m * ((s + 1.0f) * m + s) + 1.0f;
}
float Back::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) {
        return 0.5f * (k2 * k2 * ((s2 + 1.0f) * k2 - s2));
    }
    const float m = k2 - 2.0f;
    return 0.5f * (m * m * ((s2 + 1.0f) * m + s2) + 2.0f);
}

float Bounce::In(float k) {
    return 1.0f - Out(1.0f - k);
}
// Four parabolas of equal steepness, each shifted so that it meets the next one at 1. The added
// constants are the low points of the later arcs: k = 0.5 falls in the second and gives 0.015625 +
// 0.75 = 0.765625.
float Bounce::Out(float k) {
    if (k < 1.0f / 2.75f) {
        return kBounceFactor * k * k;
    }
    if (k < 2.0f / 2.75f) {
        const float m = k - 1.5f / 2.75f;
        return kBounceFactor * m * m + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        const float m = k - 2.25f / 2.75f;
        return kBounceFactor * m * m + 0.9375f;
    }
    const float m = k - 2.625f / 2.75f;
    return kBounceFactor * m * m + 0.984375f;
}
float Bounce::InOut(float k) {
    if (k < 0.5f) {
        // The first half plays Out backwards: k = 0.25 gives 0.5 * (1 - Out(0.5)), about 0.117.
        return 0.5f * (1.0f - Out(1.0f - 2.0f * k));
    }
    return 0.5f * Out(2.0f * k - 1.0f) + 0.5f;
}

} // namespace Vantor::Tween
