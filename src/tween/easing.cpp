/*
 * Turns a step's progress into its eased factor by sending each Easing value to one curve
 * function, with no state kept here. Sinusoidal and Elastic have no Easing value, so this switch
 * cannot reach them.
 */
#include "tween/easing.hpp"

#include "tween/easing_curves.hpp"

namespace Vantor::Tween {

float CEasings::GetEasing(float t, Easing easeType) {
    switch (easeType) {
    case Easing::InQuad:
        return Quadratic::In(t);
    case Easing::OutQuad:
        return Quadratic::Out(t);
    case Easing::InOutQuad:
        return Quadratic::InOut(t);
    case Easing::InCubic:
        return Cubic::In(t);
    case Easing::OutCubic:
        return Cubic::Out(t);
    case Easing::InOutCubic:
        return Cubic::InOut(t);
    case Easing::InQuart:
        return Quartic::In(t);
    case Easing::OutQuart:
        return Quartic::Out(t);
    case Easing::InOutQuart:
        return Quartic::InOut(t);
    case Easing::InExpo:
        return Exponential::In(t);
    case Easing::OutExpo:
        return Exponential::Out(t);
    case Easing::InOutExpo:
        return Exponential::InOut(t);
    case Easing::InCirc:
        return Circular::In(t);
    case Easing::OutCirc:
        return Circular::Out(t);
    case Easing::InOutCirc:
        return Circular::InOut(t);
    case Easing::InQuint:
        return Quintic::In(t);
    case Easing::OutQuint:
        return Quintic::Out(t);
    case Easing::InOutQuint:
        return Quintic::InOut(t);
    case Easing::InBounce:
        // Runs the out-bounce backwards and upside down: t = 0.25 gives 1 minus Bounce::Out(0.75).
        return 1.0f - Bounce::Out(1.0f - t);
    case Easing::OutBounce:
        return Bounce::Out(t);
    case Easing::InOutBounce:
        return Bounce::InOut(t);
    case Easing::InBack:
        return Back::In(t);
    case Easing::OutBack:
        return Back::Out(t);
    case Easing::InOutBack:
        return Back::InOut(t);
    // There is no default label, so a compiler that checks enum switches can warn when a new curve
    // lacks a case.
    case Easing::Linear:
        break;
    }
    // A number outside the enum, such as 25, also ends up here.
    return t;
}

} // namespace Vantor::Tween
