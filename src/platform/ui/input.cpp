/*
 * Turns queued touch and key events into a stable per-frame state. The Push methods only append;
 * BeginFrame ages last frame's touches, replays waiting and new events through Apply, publishes
 * the touch list and then applies the keys. An event that Apply turns down goes back to the
 * waiting list, so each touch passes through its phases over separate frames. The getters
 * therefore change their answers only when BeginFrame runs.
 */
#include "platform/ui/input.hpp"

#include <algorithm>

namespace platform {

void Input::PushTouchDown(int id, Vector2 position, TouchSource source) {
    m_queue.push_back({EventKind::Down, id, position, source});
}

void Input::PushTouchMove(int id, Vector2 position) {
    m_queue.push_back({EventKind::Move, id, position});
}

void Input::PushTouchUp(int id, Vector2 position) {
    m_queue.push_back({EventKind::Up, id, position});
}

void Input::PushTouchCancel(int id, Vector2 position) {
    m_queue.push_back({EventKind::Cancel, id, position});
}

void Input::PushKeyDown(Key key) {
    m_queuedKeys.push_back({key, true});
}

void Input::PushKeyUp(Key key) {
    m_queuedKeys.push_back({key, false});
}

Input::FrameTouch* Input::Find(int id) {
    auto it = std::find_if(m_frameTouches.begin(), m_frameTouches.end(),
                           [id](const FrameTouch& t) { return t.touch.fingerId == id; });
    return it != m_frameTouches.end() ? &*it : nullptr;
}

// Returning true means the event is used up, which includes being dropped; false puts it back for
// the next frame.
bool Input::Apply(const Event& event) {
    FrameTouch* current = Find(event.id);
    const bool ended = current != nullptr && (current->touch.phase == TouchPhase::Ended ||
                                              current->touch.phase == TouchPhase::Canceled);
    switch (event.kind) {
    case EventKind::Down:
        if (ended) {
            return false; // the finished touch must leave the list first
        }
        if (current == nullptr) {
            // The delta starts at zero and stays so for the whole Began frame, even if moves
            // follow in it.
            m_frameTouches.push_back(
                {Touch{event.id, TouchPhase::Began, event.source, event.position, {}}, event.position});
            m_seenFinger = m_seenFinger || event.source == TouchSource::Finger;
            return true;
        }
        break; // a second press of a held touch is only a move
    case EventKind::Move:
        // A move for an unknown or finished touch, such as a mouse hovering with no button down,
        // is dropped rather than kept waiting.
        if (current == nullptr || ended) {
            return true;
        }
        break;
    case EventKind::Up:
    case EventKind::Cancel:
        if (current == nullptr || ended) {
            return true;
        }
        if (current->touch.phase == TouchPhase::Began) {
            // For Down, Up, Down of one id in a single batch, frame 1 shows Began, frame 2 Ended
            // and frame 3 Began again.
            return false; // a touch ends no earlier than the frame after it began
        }
        current->touch.phase = event.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        current->touch.position = event.position;
        // Measured from the frame's start, not from the last event, so several moves in one frame
        // sum up correctly.
        current->touch.deltaPosition = event.position - current->frameStart;
        return true;
    }
    Touch& touch = current->touch;
    touch.position = event.position;
    // Began must survive a move in the same frame, or readers would miss the start of the touch;
    // only the position is updated.
    if (touch.phase != TouchPhase::Began) {
        touch.deltaPosition = event.position - current->frameStart;
        // A touch that moves away and returns to its starting point within the frame counts as
        // Stationary.
        touch.phase = touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return true;
}

void Input::BeginFrame() {
    // Removal comes before the replay, so a waiting press of the same id finds the slot free.
    std::erase_if(m_frameTouches, [](const FrameTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (FrameTouch& t : m_frameTouches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
        // Must be set before any event is applied, since the deltas are taken against it.
        t.frameStart = t.touch.position;
    }

    // Events held back from the last frame come first; once one event of a touch waits, the touch's later
    // events wait behind it so they keep their order.
    m_frameEvents.swap(m_waiting);
    // The swap handed over the buffer emptied last frame, so both vectors keep their capacity.
    m_waiting.clear();
    m_frameEvents.insert(m_frameEvents.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();
    m_heldIds.clear();
    for (const Event& event : m_frameEvents) {
        // Blocking is per id: one touch's held event does not delay the events of other touches.
        const bool blocked = std::find(m_heldIds.begin(), m_heldIds.end(), event.id) != m_heldIds.end();
        if (blocked || !Apply(event)) {
            m_waiting.push_back(event);
            if (!blocked) {
                m_heldIds.push_back(event.id);
            }
        }
    }
    m_frameEvents.clear();

    // Copied out so that callers get a contiguous span of Touch without the internal frame start.
    m_touches.clear();
    for (const FrameTouch& t : m_frameTouches) {
        m_touches.push_back(t.touch);
    }
    ApplyKeys();
}

// A key pressed and let go within one frame's events is down in that frame but not held.
void Input::ApplyKeys() {
    // Keys have no waiting list: every queued key event is applied in this frame.
    m_frameKeys.swap(m_queuedKeys);
    m_queuedKeys.clear();
    m_keysDown.clear();
    for (const KeyEvent& event : m_frameKeys) {
        const auto held = std::find(m_keysHeld.begin(), m_keysHeld.end(), event.key);
        if (event.down) {
            // A repeated press without a release reports the key as down again, but the held list
            // keeps one entry per key.
            m_keysDown.push_back(event.key);
            if (held == m_keysHeld.end()) {
                m_keysHeld.push_back(event.key);
            }
        } else if (held != m_keysHeld.end()) {
            m_keysHeld.erase(held);
        }
    }
    m_frameKeys.clear();
}

bool Input::GetKeyDown(Key key) const {
    return std::find(m_keysDown.begin(), m_keysDown.end(), key) != m_keysDown.end();
}

bool Input::GetKey(Key key) const {
    return std::find(m_keysHeld.begin(), m_keysHeld.end(), key) != m_keysHeld.end();
}

} // namespace platform
