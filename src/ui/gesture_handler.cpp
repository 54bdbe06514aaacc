/*
 * Subscribes private methods to the node's EventTrigger and passes what they receive on to the
 * gesture listener lists. Drag events set and clear m_isSwiping, which OnClick reads to drop taps.
 * Down and Up switch m_onDown, and UpdateHandler adds up the press time in between.
 */
#include "ui/gesture_handler.hpp"

#include "platform/ui/pointer_events.hpp"
#include "ui/event_trigger.hpp"

namespace Vantor::UI {

namespace {

SwipeEventData Swipe(const platform::PointerEventData& data) {
    return {data.delta, data.position, data.pressPosition};
}

} // namespace

CGestureHandler::CGestureHandler(platform::Node& gameObject)
    : m_eventTrigger(EventTrigger::GetOrAdd(gameObject).GetHandle()) {}

// The subscribed delegates point at this object, so they must go before it does; the lock fails if
// the trigger was destroyed first.
CGestureHandler::~CGestureHandler() {
    if (const auto trigger = m_eventTrigger.lock()) {
        trigger->RemoveTarget(this);
    }
}

// Delegates bound to the same method and object compare equal, so choosing a gesture family twice
// still delivers each event once.
void CGestureHandler::Listen(platform::PointerEventType eventType, const PointerDelegate& callback) {
    if (const auto trigger = m_eventTrigger.lock()) {
        EventTriggerExt::AddEventTriggerListener(*trigger, eventType, callback);
    }
}

void CGestureHandler::SetTappable() {
    Listen(platform::PointerEventType::Click, PointerDelegate::Bind<&CGestureHandler::OnClick>(*this));
}

void CGestureHandler::SetDraggable() {
    Listen(platform::PointerEventType::BeginDrag,
           PointerDelegate::Bind<&CGestureHandler::OnBeginDrag>(*this));
    Listen(platform::PointerEventType::Drag, PointerDelegate::Bind<&CGestureHandler::OnDrag>(*this));
    Listen(platform::PointerEventType::EndDrag, PointerDelegate::Bind<&CGestureHandler::OnEndDrag>(*this));
}

void CGestureHandler::SetPressable() {
    Listen(platform::PointerEventType::Up, PointerDelegate::Bind<&CGestureHandler::OnPointerUp>(*this));
    Listen(platform::PointerEventType::Down, PointerDelegate::Bind<&CGestureHandler::OnPointerDown>(*this));
}

void CGestureHandler::UpdateHandler(float dt) {
    if (m_onDown) {
        m_pressTime += dt;
        m_onPressingListeners.Invoke(dt);
    }
}

void CGestureHandler::OnClick(const platform::PointerEventData& data) {
    if (!m_isSwiping) {
        m_onTapListeners.Invoke(data.position);
    }
}

void CGestureHandler::OnBeginDrag(const platform::PointerEventData& data) {
    m_isSwiping = true;
    m_onStartSwipeListeners.Invoke(Swipe(data));
}

void CGestureHandler::OnDrag(const platform::PointerEventData& data) {
    m_onSwipingListeners.Invoke(Swipe(data));
}

void CGestureHandler::OnEndDrag(const platform::PointerEventData& data) {
    m_onEndSwipeListeners.Invoke(Swipe(data));
    // Cleared after the listeners run, so they still see IsSwiping() as true.
    m_isSwiping = false;
}

void CGestureHandler::OnPointerDown(const platform::PointerEventData&) {
    m_onDown = true;
    m_onStartPressListeners.Invoke();
}

void CGestureHandler::OnPointerUp(const platform::PointerEventData&) {
    m_onDown = false;
    // The time comes only from UpdateHandler: three calls of 0.1 s while down report about 0.3,
    // none report 0. Listeners already see IsDown() as false, but GetPressTime() keeps the held
    // time until they return.
    m_onEndPressListeners.Invoke(m_pressTime);
    m_pressTime = 0.0f;
}

} // namespace Vantor::UI
