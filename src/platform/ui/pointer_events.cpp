/*
 * Turns touches into events for the dispatcher found under each touch as it begins. The press
 * recorded then keeps that dispatcher until the touch ends, so later moves go to it wherever the
 * pointer is. Process should run once for each input frame: a second run would see the same Began
 * touches and send Down again.
 */
#include "platform/ui/pointer_events.hpp"

#include "platform/core/node.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/raycast.hpp"

#include <algorithm>

namespace platform {

// The handle owns nothing: it only expires with the dispatcher.
PointerEvents::PointerEvents() : m_handle(this, [](PointerEvents*) {}) {}

PointerEvents::~PointerEvents() = default;

ListenerId PointerEvents::AddListener(PointerEventType type, PointerListener listener, ListenerKey key) {
    // The enum value is the index, so a new PointerEventType needs the array of 6 lists to grow
    // with it.
    auto& list = m_listeners[static_cast<std::size_t>(type)];
    // A default key means no key: such listeners are simply added, and adding one twice is not
    // prevented here.
    return key != ListenerKey{} ? list.AddOnce(std::move(listener), key) : list.Add(std::move(listener));
}

void PointerEvents::RemoveListener(ListenerId id) {
    for (auto& list : m_listeners) {
        // An id does not tell its event kind, so the lists are tried in turn, stopping at the
        // first that held it.
        if (list.Remove(id)) {
            return;
        }
    }
}

void PointerEvents::RemoveListener(PointerEventType type, ListenerKey key) {
    m_listeners[static_cast<std::size_t>(type)].Remove(key);
}

void PointerEvents::RemoveTarget(const void* target) {
    for (auto& list : m_listeners) {
        list.RemoveTarget(target);
    }
}

void PointerEvents::Dispatch(PointerEventType type, const PointerEventData& data) {
    m_listeners[static_cast<std::size_t>(type)].Invoke(data);
}

namespace {

// Whether a touch on the node or below it, short of another dispatcher, reaches the dispatcher above.
bool ReachesDispatcherAbove(const Node& node) {
    if (CatchesTouches(node)) {
        return true;
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        const Node& child = node.GetChild(i);
        // A child with its own dispatcher is skipped together with everything below it.
        if (child.GetComponent<PointerEvents>() == nullptr && ReachesDispatcherAbove(child)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsTapTarget(const Node& node) {
    const auto* dispatcher = node.GetComponent<PointerEvents>();
    return dispatcher != nullptr && dispatcher->IsEnabled() && ReachesDispatcherAbove(node);
}

PointerEvents* FindPointerTarget(std::span<Node* const> canvasRoots, Vector2 screen) {
    const Node* hit = RaycastTopmost(canvasRoots, screen);
    // Only the topmost hit counts: when it is not interactable, the elements beneath it are not
    // tried.
    if (hit == nullptr || !IsInteractable(*hit)) {
        return nullptr;
    }
    return hit->GetComponentInParent<PointerEvents>();
}

// The pointer leads into m_presses and is good only until a press is added or erased.
PointerEventSystem::Press* PointerEventSystem::Find(int pointerId) {
    auto it = std::find_if(m_presses.begin(), m_presses.end(),
                           [pointerId](const Press& p) { return p.pointerId == pointerId; });
    return it != m_presses.end() ? &*it : nullptr;
}

void PointerEventSystem::Process(const Input& input, std::span<Node* const> canvasRoots) {
    for (const Touch& touch : input.GetTouches()) {
        if (touch.phase == TouchPhase::Began) {
            PointerEvents* target = FindPointerTarget(canvasRoots, touch.position);
            // A touch that hits nothing is recorded too, with an empty handle, so it sends no
            // events even if it later slides onto a dispatcher.
            Press press{touch.fingerId,
                        target != nullptr ? target->GetHandle() : std::weak_ptr<PointerEvents>{},
                        touch.position, touch.position};
            // An entry left from an earlier touch of this id is overwritten, which keeps one press
            // per id.
            if (Press* stale = Find(touch.fingerId)) {
                *stale = press;
            } else {
                m_presses.push_back(press);
            }
            Send(press, PointerEventType::Down, {touch.fingerId, touch.position, {}, touch.position});
            continue;
        }
        Press* press = Find(touch.fingerId);
        if (press == nullptr) {
            continue;
        }
        // Runs before the release so that the last step can still start a drag: a touch that jumps
        // 50 pixels and ends in the same frame, at the threshold of 10, gets BeginDrag, Drag, Up
        // and EndDrag, not Click.
        Move(*press, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(*press, touch.position, touch.phase == TouchPhase::Canceled, canvasRoots);
            std::erase_if(m_presses, [id = touch.fingerId](const Press& p) { return p.pointerId == id; });
        }
    }
}

void PointerEventSystem::Send(const Press& press, PointerEventType type, const PointerEventData& data) {
    // Checked before every event: a listener of the previous one may have destroyed the dispatcher's node,
    // which then hears nothing more (not even the click of the press that destroyed it).
    PointerEvents* target = press.target.lock().get();
    // A live handle is not enough, as the node may already be marked for destruction while its
    // dispatcher still exists.
    if (target != nullptr && !target->GetNode().IsBeingDestroyed()) {
        target->Dispatch(type, data);
    }
}

void PointerEventSystem::Move(Press& press, Vector2 position) {
    if (position == press.lastPosition) {
        return;
    }
    const Vector2 delta = position - press.lastPosition;
    // Updated below the threshold as well. Pressed at x = 100 with a threshold of 10, a move to
    // 106 sends nothing; a move to 112 sends BeginDrag with delta 6 and Drag with delta 12; a move
    // to 115 sends Drag with delta 3, and the Drag deltas total 15.
    press.lastPosition = position;
    if (press.dragging) {
        Send(press, PointerEventType::Drag, {press.pointerId, position, delta, press.pressPosition});
        return;
    }
    // A distance of exactly the threshold is not yet a drag.
    if (press.target.expired() || Vector2::Distance(position, press.pressPosition) <= m_dragThreshold) {
        return;
    }
    // Stays set for the rest of the press, so returning to the starting point does not bring the
    // click back.
    press.dragging = true;
    Send(press, PointerEventType::BeginDrag, {press.pointerId, position, delta, press.pressPosition});
    // The first step carries the whole way from the press, so the drag steps add up to the pointer's travel.
    Send(press, PointerEventType::Drag,
         {press.pointerId, position, position - press.pressPosition, press.pressPosition});
}

void PointerEventSystem::Release(const Press& press, Vector2 position, bool canceled,
                                 std::span<Node* const> canvasRoots) {
    const PointerEventData data{press.pointerId, position, {}, press.pressPosition};
    Send(press, PointerEventType::Up, data);
    // A canceled touch still gets Up, and EndDrag if it was dragging; only Click is withheld.
    // Expiry is tested after Up because an expired target and a release over nothing are both null
    // and would compare equal.
    if (press.dragging) {
        Send(press, PointerEventType::EndDrag, data);
    } else if (!canceled && !press.target.expired() &&
               FindPointerTarget(canvasRoots, position) == press.target.lock().get()) {
        Send(press, PointerEventType::Click, data);
    }
}

} // namespace platform
