#pragma once

#include "platform/core/math.hpp"

namespace Vantor::RectExt {

// Overlap of two rectangles whose (x, y) is their centre; touching edges count as overlapping.
bool Intersects(const platform::Rect& r1, const platform::Rect& r2);

} // namespace Vantor::RectExt
