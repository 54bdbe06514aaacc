#pragma once

#include "ui/swipe_event_data.hpp"

namespace Vantor::Pretend {

// What an object sits in that may take a swipe on the object for itself, as a scrolling tray takes a
// sideways swipe: the object's own drag then leaves that swipe alone.
class ISwipeClaimer {
public:
    virtual bool ClaimsSwipe(const UI::SwipeEventData& ev) const = 0;

protected:
    ~ISwipeClaimer() = default;
};

} // namespace Vantor::Pretend
