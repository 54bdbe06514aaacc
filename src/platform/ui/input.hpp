#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Where a touch comes from: a finger on a touch screen (and a script's or test's touch), the mouse, or a
// finger the host makes up for a gesture the device has no fingers for (the wheel's pinch).
enum class TouchSource { Finger, Mouse, Emulated };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    TouchSource source = TouchSource::Finger;
    // Screen pixels, origin bottom left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
};

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Space, Enter, Backspace, Tab, Left, Right, Up, Down, Delete, Home
};
// clang-format on

template <> struct EnumNames<Key> {
    static constexpr std::array<std::string_view, 47> names{
        "A",      "B",     "C",     "D",         "E",   "F",    "G",     "H",  "I",    "J",      "K",   "L",
        "M",      "N",     "O",     "P",         "Q",   "R",    "S",     "T",  "U",    "V",      "W",   "X",
        "Y",      "Z",     "0",     "1",         "2",   "3",    "4",     "5",  "6",    "7",      "8",   "9",
        "Escape", "Space", "Enter", "Backspace", "Tab", "Left", "Right", "Up", "Down", "Delete", "Home"};
};

// Touches and keys as a frame sees them. Events are queued as they arrive (from the window, a script or a
// test) and applied at the start of the next frame. The mouse is touch 0.
class Input {
public:
    // The source is the touch's for its life: later events of the same id keep it.
    void PushTouchDown(int id, Vector2 position, TouchSource source = TouchSource::Finger);
    void PushTouchMove(int id, Vector2 position);
    void PushTouchUp(int id, Vector2 position);
    // Lifts a touch that must not count as a tap (the fingers of an emulated pinch): its phase is Canceled.
    void PushTouchCancel(int id, Vector2 position);
    void PushKeyDown(Key key);
    void PushKeyUp(Key key);

    // Starts a frame: touches that ended last frame are gone, the others turn Stationary, then the queued
    // events apply in order. A touch that begins and ends within one frame's events is Began in this frame
    // and Ended in the next, so no tap is lost; a touch pressed again after it ended waits likewise.
    void BeginFrame();

    // The frame's touches, in the order they began.
    std::span<const Touch> GetTouches() const { return m_touches; }
    int GetTouchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches[static_cast<std::size_t>(index)]; }
    // True when the key went down since the previous frame.
    bool GetKeyDown(Key key) const;
    // The keys held down at the start of the frame, in the order they went down.
    std::span<const Key> GetKeysHeld() const { return m_keysHeld; }
    bool GetKey(Key key) const;
    // True while the frame has touches or holds events back for the next one: the frames that follow answer
    // the child (a tap ends, and is answered, a frame after it began).
    bool IsActive() const { return !m_touches.empty() || !m_waiting.empty(); }
    // True once a finger of a touch screen has touched in this run (emulated fingers and the mouse never
    // count): the device then has a touch screen.
    bool HasSeenFinger() const { return m_seenFinger; }

private:
    enum class EventKind { Down, Move, Up, Cancel };
    struct Event {
        EventKind kind;
        int id;
        Vector2 position;
        TouchSource source = TouchSource::Finger;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct FrameTouch {
        Touch touch;
        Vector2 frameStart; // position when the frame began, for the frame's delta
    };

    // False when the event must wait for the next frame.
    bool Apply(const Event& event);
    void ApplyKeys();
    FrameTouch* Find(int id);

    std::vector<Event> m_queue;
    std::vector<Event> m_waiting; // held back to the next frame
    // Per-frame scratch, kept for its capacity.
    std::vector<Event> m_frameEvents;
    std::vector<int> m_heldIds;
    std::vector<FrameTouch> m_frameTouches;
    std::vector<Touch> m_touches;
    std::vector<KeyEvent> m_queuedKeys;
    std::vector<KeyEvent> m_frameKeys;
    std::vector<Key> m_keysDown;
    std::vector<Key> m_keysHeld;
    bool m_seenFinger = false;
};

} // namespace platform
