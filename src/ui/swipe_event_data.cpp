/*
 * Reduces a swipe step to its dominant axis and a sign along it.
 */
#include "ui/swipe_event_data.hpp"

#include <cmath>

namespace Vantor::UI {

namespace {

int Sign(float v) {
    return (v > 0.0f) - (v < 0.0f);
}

} // namespace

int SwipeEventData::GetAxis() const {
    return static_cast<int>(std::fabs(Delta.x) <= std::fabs(Delta.y) ? SwipeAxis::Vertical
                                                                     : SwipeAxis::Horizontal);
}

int SwipeEventData::GetDirection() const {
    // A step of (3, -3) is a tie, so vertical, and gives 1; (-5, 2) gives -1; no movement gives 0.
    return GetAxis() == static_cast<int>(SwipeAxis::Vertical) ? -Sign(Delta.y) : Sign(Delta.x);
}

} // namespace Vantor::UI
