/*
 * Raises its node when a drag starts, then shifts it by each drag step.
 */
#include "ui/ui_draggable.hpp"

#include "platform/core/node.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::UI {

void UIDraggable::OnCreate() {
    // The handler is a member, so the delegates bound to this object below are removed when it is
    // destroyed.
    m_gestureHandler.emplace(GetNode());
    m_gestureHandler->SetDraggable();
    m_gestureHandler->GetOnStartSwipeListeners().Add(
        UI::OnStartSwipe::Bind<&UIDraggable::OnStartSwipe>(*this));
    m_gestureHandler->GetOnSwipingListeners().Add(UI::OnSwiping::Bind<&UIDraggable::OnSwiping>(*this));
}

void UIDraggable::OnStartSwipe(SwipeEventData) {
    GetNode().SetAsLastSibling();
}

void UIDraggable::OnSwiping(SwipeEventData ev) {
    RectTransformExtensions::SetScaledPos(GetRectTransform(), ev.Delta);
}

} // namespace Vantor::UI
