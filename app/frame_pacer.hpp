#pragma once

namespace app {

// How a window run waits between frames. While frames show something new they come once per display
// refresh; once nothing has been drawn for a moment the run waits for input, stepping a few times a second
// only so that timers and routines go on, and at once again when something is drawn.
class FramePacer {
public:
    struct Wait {
        float seconds = 0.0f;
        bool endsOnEvent = false; // an event ends the wait early
    };

    // What a frame did.
    enum class Frame {
        Unchanged,
        Drew,
        // Switched scenes: the switching frame draws nothing, but the new scene's first frame is the one
        // the child is waiting for.
        SwitchedScene,
    };

    // Seconds without a drawn frame before the run counts as idle.
    static constexpr float kIdleAfter = 0.5f;
    // Seconds between the frames of an idle run.
    static constexpr float kIdleStep = 0.1f;

    explicit FramePacer(float refreshPeriod) : m_period(refreshPeriod) {}

    // After a frame that took `frameSeconds` from its start: how to wait for the next.
    Wait Next(Frame frame, float frameSeconds);
    bool IsIdle() const { return m_undrawn >= kIdleAfter; }

private:
    float m_period;
    float m_undrawn = 0.0f; // seconds since the last drawn frame
};

} // namespace app
