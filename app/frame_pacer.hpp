#pragma once

namespace app {

// How a window run waits between frames. While frames show something new or the child touches the screen
// they come once per display refresh, and the frame after a scene switch at once; once nothing has happened
// for a moment the run waits for input, stepping a few times a second only so that timers and routines go
// on, and at once again when something is drawn.
class FramePacer {
public:
    struct Wait {
        float seconds = 0.0f;
        bool endsOnEvent = false; // an event ends the wait early
    };

    // What a frame did. A frame that draws nothing may still be work the child waits on: a touch whose
    // answer comes in a later frame, or a scene switch, whose new scene draws in the next.
    struct Frame {
        bool drew = false;
        bool touched = false;
        bool switchedScene = false;
    };

    // Seconds without a drawn or touched frame before the run counts as idle.
    static constexpr float kIdleAfter = 0.5f;
    // Seconds between the frames of an idle run.
    static constexpr float kIdleStep = 0.1f;

    explicit FramePacer(float refreshPeriod) : m_period(refreshPeriod) {}

    // After a frame that took `frameSeconds` from its start: how to wait for the next.
    Wait Next(Frame frame, float frameSeconds);
    bool IsIdle() const { return m_unchanged >= kIdleAfter; }

private:
    float m_period;
    float m_unchanged = 0.0f; // seconds since the last frame that drew or was touched
};

} // namespace app
