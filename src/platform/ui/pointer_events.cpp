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

ListenerId PointerEvents::AddListener(PointerEventType type,
                                      std::function<void(const PointerEventData&)> listener) {
    const ListenerId id = m_nextId++;
    m_listeners.push_back(std::make_unique<Listener>(Listener{id, type, std::move(listener)}));
    return id;
}

void PointerEvents::RemoveListener(ListenerId id) {
    auto it =
        std::find_if(m_listeners.begin(), m_listeners.end(), [id](const auto& l) { return l->id == id; });
    if (it == m_listeners.end()) {
        return;
    }
    if (m_dispatchDepth > 0) {
        (*it)->removed = true; // it may be the one running; erased once the dispatch is over
    } else {
        m_listeners.erase(it);
    }
}

void PointerEvents::Dispatch(PointerEventType type, const PointerEventData& data) {
    const std::weak_ptr<PointerEvents> self = m_handle;
    const std::size_t count = m_listeners.size();
    ++m_dispatchDepth;
    for (std::size_t i = 0; i < count; ++i) {
        Listener& listener = *m_listeners[i];
        if (listener.type == type && !listener.removed) {
            listener.call(data);
            if (self.expired()) {
                return; // a listener destroyed this dispatcher
            }
        }
    }
    if (--m_dispatchDepth == 0) {
        std::erase_if(m_listeners, [](const auto& l) { return l->removed; });
    }
}

PointerEvents* FindPointerTarget(std::span<Node* const> canvasRoots, Vector2 screen) {
    const Node* hit = RaycastTopmost(canvasRoots, screen);
    if (hit == nullptr || !IsInteractable(*hit)) {
        return nullptr;
    }
    return hit->GetComponentInParent<PointerEvents>();
}

PointerEventSystem::Press* PointerEventSystem::Find(int pointerId) {
    auto it = std::find_if(m_presses.begin(), m_presses.end(),
                           [pointerId](const Press& p) { return p.pointerId == pointerId; });
    return it != m_presses.end() ? &*it : nullptr;
}

void PointerEventSystem::Process(const Input& input, std::span<Node* const> canvasRoots) {
    for (const Touch& touch : input.GetTouches()) {
        if (touch.phase == TouchPhase::Began) {
            PointerEvents* target = FindPointerTarget(canvasRoots, touch.position);
            Press press{touch.fingerId,
                        target != nullptr ? target->GetHandle() : std::weak_ptr<PointerEvents>{},
                        touch.position, touch.position};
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
    if (target != nullptr && !target->GetNode().IsBeingDestroyed()) {
        target->Dispatch(type, data);
    }
}

void PointerEventSystem::Move(Press& press, Vector2 position) {
    if (position == press.lastPosition) {
        return;
    }
    const Vector2 delta = position - press.lastPosition;
    press.lastPosition = position;
    if (press.dragging) {
        Send(press, PointerEventType::Drag, {press.pointerId, position, delta, press.pressPosition});
        return;
    }
    if (press.target.expired() || Vector2::Distance(position, press.pressPosition) <= m_dragThreshold) {
        return;
    }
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
    if (press.dragging) {
        Send(press, PointerEventType::EndDrag, data);
    } else if (!canceled && !press.target.expired() &&
               FindPointerTarget(canvasRoots, position) == press.target.lock().get()) {
        Send(press, PointerEventType::Click, data);
    }
}

} // namespace platform
