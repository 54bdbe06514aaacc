#pragma once

#include "platform/core/fields.hpp"

#include <array>
#include <string_view>

namespace Vantor::Tween {

// The curve a tween step follows. The numbers are stored in scene data, so they never change.
enum class Easing : int {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InQuart = 7,
    OutQuart = 8,
    InOutQuart = 9,
    InExpo = 10,
    OutExpo = 11,
    InOutExpo = 12,
    InCirc = 13,
    OutCirc = 14,
    InOutCirc = 15,
    InQuint = 16,
    OutQuint = 17,
    InOutQuint = 18,
    InBounce = 19,
    OutBounce = 20,
    InOutBounce = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
};

class CEasings {
public:
    // The eased factor of progress t; Linear and unknown values give t itself. Neither input nor result is
    // clamped: the interpolation cuts the factor to 0..1.
    static float GetEasing(float t, Easing easeType);
};

} // namespace Vantor::Tween

template <> struct platform::EnumNames<Vantor::Tween::Easing> {
    static constexpr std::array<std::string_view, 25> names{
        "Linear",      "InQuad",    "OutQuad",    "InOutQuad", "InCubic",    "OutCubic",  "InOutCubic",
        "InQuart",     "OutQuart",  "InOutQuart", "InExpo",    "OutExpo",    "InOutExpo", "InCirc",
        "OutCirc",     "InOutCirc", "InQuint",    "OutQuint",  "InOutQuint", "InBounce",  "OutBounce",
        "InOutBounce", "InBack",    "OutBack",    "InOutBack"};
};
