#pragma once

#include "platform/core/math.hpp"
#include "ui/delegate.hpp"
#include "ui/event_trigger.hpp"
#include "ui/swipe_event_data.hpp"

#include <memory>

namespace platform {
class Node;
}

namespace Vantor::UI {

using OnTap = Delegate<platform::Vector2>;
using OnStartSwipe = Delegate<SwipeEventData>;
using OnSwiping = Delegate<SwipeEventData>;
using OnEndSwipe = Delegate<SwipeEventData>;
using OnStartPress = Delegate<>;
using OnPressing = Delegate<float>;
using OnEndPress = Delegate<float>;

// Turns a node's pointer events into taps, swipes and presses, each with its own listener list. When a
// touch counts as a click or becomes a drag is the input layer's decision; the handler only drops a tap
// that arrives while its swipe runs. Owners choose the gesture families and call UpdateHandler every frame
// when they time presses.
class CGestureHandler {
public:
    // Takes the node's pointer-event dispatcher, adding one when it has none; no family is active yet.
    explicit CGestureHandler(platform::Node& gameObject);
    ~CGestureHandler();
    // The dispatcher calls back into this object.
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    void SetTappable();
    void SetDraggable();
    void SetPressable();
    // Counts the held time and tells the pressing listeners while the pointer is down.
    void UpdateHandler(float dt);

    ListenerList<platform::Vector2>& GetOnTapListeners() { return m_onTapListeners; }
    ListenerList<SwipeEventData>& GetOnStartSwipeListeners() { return m_onStartSwipeListeners; }
    ListenerList<SwipeEventData>& GetOnSwipingListeners() { return m_onSwipingListeners; }
    ListenerList<SwipeEventData>& GetOnEndSwipeListeners() { return m_onEndSwipeListeners; }
    ListenerList<>& GetOnStartPressListeners() { return m_onStartPressListeners; }
    ListenerList<float>& GetOnPressingListeners() { return m_onPressingListeners; }
    ListenerList<float>& GetOnEndPressListeners() { return m_onEndPressListeners; }

    bool IsSwiping() const { return m_isSwiping; }
    bool IsDown() const { return m_onDown; }
    float GetPressTime() const { return m_pressTime; }

private:
    // Subscribes through the node's entries, while they exist.
    void Listen(platform::PointerEventType eventType, const PointerDelegate& callback);
    void OnClick(const platform::PointerEventData& data);
    void OnBeginDrag(const platform::PointerEventData& data);
    void OnDrag(const platform::PointerEventData& data);
    void OnEndDrag(const platform::PointerEventData& data);
    void OnPointerDown(const platform::PointerEventData& data);
    void OnPointerUp(const platform::PointerEventData& data);

    ListenerList<platform::Vector2> m_onTapListeners;
    ListenerList<SwipeEventData> m_onStartSwipeListeners;
    ListenerList<SwipeEventData> m_onSwipingListeners;
    ListenerList<SwipeEventData> m_onEndSwipeListeners;
    ListenerList<> m_onStartPressListeners;
    ListenerList<float> m_onPressingListeners;
    ListenerList<float> m_onEndPressListeners;

    std::weak_ptr<EventTrigger> m_eventTrigger;
    bool m_isSwiping = false;
    bool m_onDown = false;
    float m_pressTime = 0.0f;
};

} // namespace Vantor::UI
