#pragma once

// The easing families, progress in and factor out, in 32-bit float. None of them clamps.
namespace Vantor::Tween {

struct Quadratic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Cubic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Quartic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Quintic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Sinusoidal {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Exponential {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Circular {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Amplitude 1, period 0.4, phase 0.1. InOut does not force its ends to 0 and 1.
struct Elastic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Back {
    static constexpr float s = 1.70158f;    // overshoot of In and Out
    static constexpr float s2 = 2.5949094f; // overshoot of InOut, s x 1.525
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Bounce {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

} // namespace Vantor::Tween
