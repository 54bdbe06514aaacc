/*
 * Tests two centre-based rectangles for overlap on both axes.
 */
#include "util/rect_ext.hpp"

namespace Vantor::RectExt {

bool Intersects(const platform::Rect& r1, const platform::Rect& r2) {
    // Widths of 2 centred at x 0 and 2 meet at 1 and pass.
    return r2.x - r2.width * 0.5f <= r1.x + r1.width * 0.5f &&
           r1.x - r1.width * 0.5f <= r2.x + r2.width * 0.5f &&
           r1.y + r1.height * 0.5f >= r2.y - r2.height * 0.5f &&
           r1.y - r1.height * 0.5f <= r2.y + r2.height * 0.5f;
}

} // namespace Vantor::RectExt
