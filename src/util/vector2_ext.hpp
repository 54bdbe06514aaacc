#pragma once

#include "platform/core/math.hpp"

#include <vector>

namespace Vantor::Vector2Ext {

// [x, y], the tween value of a position or a scale.
std::vector<float> ToFloats(platform::Vector2 self);
platform::Vector2 ClampVec2(platform::Vector2 v, platform::Vector2 min, platform::Vector2 max);
// Both components approximately equal.
bool IsEqual(platform::Vector2 lhs, platform::Vector2 rhs);

} // namespace Vantor::Vector2Ext
