/*
 * Small helpers that treat x and y separately, so clamping a vector can change its direction as
 * well as its length, and equality needs both axes to agree.
 */
#include "util/vector2_ext.hpp"

#include "util/math_extensions.hpp"

namespace Vantor::Vector2Ext {

std::vector<float> ToFloats(platform::Vector2 self) {
    return {self.x, self.y};
}

platform::Vector2 ClampVec2(platform::Vector2 v, platform::Vector2 min, platform::Vector2 max) {
    return {MathExtensions::Clamp(v.x, min.x, max.x), MathExtensions::Clamp(v.y, min.y, max.y)};
}

bool IsEqual(platform::Vector2 lhs, platform::Vector2 rhs) {
    return platform::Approximately(lhs.x, rhs.x) && platform::Approximately(lhs.y, rhs.y);
}

} // namespace Vantor::Vector2Ext
