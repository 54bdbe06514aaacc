#pragma once

#include "ui/gesture_handler.hpp"

namespace Vantor::Pretend {

// Routes a handler's swipe start, swiping and swipe end to the target's OnBeginScroll, OnScroll and
// OnEndScroll, or takes those routes away again.
template <class T> void RouteSwipes(UI::CGestureHandler& gestures, T& target, bool add) {
    const auto begin = UI::OnStartSwipe::Bind<&T::OnBeginScroll>(target);
    const auto scroll = UI::OnSwiping::Bind<&T::OnScroll>(target);
    const auto end = UI::OnEndSwipe::Bind<&T::OnEndScroll>(target);
    if (add) {
        gestures.GetOnStartSwipeListeners().Add(begin);
        gestures.GetOnSwipingListeners().Add(scroll);
        gestures.GetOnEndSwipeListeners().Add(end);
    } else {
        gestures.GetOnStartSwipeListeners().Remove(begin);
        gestures.GetOnSwipingListeners().Remove(scroll);
        gestures.GetOnEndSwipeListeners().Remove(end);
    }
}

} // namespace Vantor::Pretend
