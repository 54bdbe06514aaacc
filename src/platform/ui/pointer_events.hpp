#pragma once

#include "platform/core/component.hpp"
#include "platform/core/listener_list.hpp"
#include "platform/core/math.hpp"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class Input;
class Node;

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    int pointerId = 0;
    // Screen pixels.
    Vector2 position;
    // Movement since the pointer's previous event.
    Vector2 delta;
    Vector2 pressPosition;
};

using PointerListener = std::function<void(const PointerEventData&)>;

// A node's pointer-event dispatcher: touches that hit the node or a descendant without a dispatcher of its
// own come here. Each event kind has its own listener list, with that list's safety during a dispatch.
class PointerEvents final : public Component {
public:
    PointerEvents();
    ~PointerEvents() override;

    std::string_view TypeName() const override { return "PointerEvents"; }

    // With a key, an earlier listener of that kind and key is removed first.
    ListenerId AddListener(PointerEventType type, PointerListener listener, ListenerKey key = {});
    // Unknown or already removed ids are ignored.
    void RemoveListener(ListenerId id);
    void RemoveListener(PointerEventType type, ListenerKey key);
    // Every listener whose key names target.
    void RemoveTarget(const void* target);

    void Dispatch(PointerEventType type, const PointerEventData& data);

    // Expires when this dispatcher is destroyed; lets the event system hold on to a press safely.
    std::weak_ptr<PointerEvents> GetHandle() const { return m_handle; }

private:
    std::shared_ptr<PointerEvents> m_handle;
    std::array<ListenerList<PointerListener>, 6> m_listeners; // by PointerEventType
};

// Turns the frame's touches into pointer events. A touch that begins over a touch-catching element presses
// the nearest dispatcher on it or its ancestors: Down. Once it moves farther than the drag threshold from
// where it was pressed: BeginDrag, then Drag whenever it moves. On release: Up, then Click when it never
// dragged and is released over the same dispatcher, otherwise EndDrag. Each touch id is followed on its own.
// A dispatcher whose node is being destroyed gets no further event.
class PointerEventSystem {
public:
    float GetDragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    // `canvasRoots` in drawing order: lowest sort order first.
    void Process(const Input& input, std::span<Node* const> canvasRoots);

private:
    struct Press {
        int pointerId;
        std::weak_ptr<PointerEvents> target;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
    };

    Press* Find(int pointerId);
    static void Send(const Press& press, PointerEventType type, const PointerEventData& data);
    void Move(Press& press, Vector2 position);
    // Up, then EndDrag after a drag, or Click when the press ends where it began unless it was canceled.
    void Release(const Press& press, Vector2 position, bool canceled, std::span<Node* const> canvasRoots);

    float m_dragThreshold = 10.0f;
    std::vector<Press> m_presses;
};

// True when the node is something to tap: it has a dispatcher of its own, and it or a node below it that
// has none catches touches.
bool IsTapTarget(const Node& node);

// The dispatcher that a touch at `screen` reaches: the nearest PointerEvents on the topmost touch-catching
// element or its ancestors; null when nothing is hit or the hit element is not interactable.
PointerEvents* FindPointerTarget(std::span<Node* const> canvasRoots, Vector2 screen);

} // namespace platform
