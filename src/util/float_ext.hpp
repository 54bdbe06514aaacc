#pragma once

#include "platform/core/math.hpp"

#include <span>

namespace Vantor::FloatExt {

// Tween values back into their types; the array holds at least the components read.
inline platform::Vector2 ToVector2(std::span<const float> self) {
    return {self[0], self[1]};
}
inline platform::Color ToColor(std::span<const float> f) {
    return {f[0], f[1], f[2], f[3]};
}

} // namespace Vantor::FloatExt
