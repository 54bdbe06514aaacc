#pragma once

namespace platform {
class Input;
}

namespace Vantor::UI {

// Tells when a scene's ambient motion (drifting clouds, a wagging tail, a pulsing button) should rest: after
// kRestAfter seconds without a finger or a key, until the next one. A resting scene draws nothing.
class RestClock {
public:
    static constexpr float kRestAfter = 20.0f;

    enum class Change { None, Rests, Wakes };

    // Called once a frame; reports the frame on which rest begins or ends.
    Change Update(const platform::Input& input, float dt);
    bool IsResting() const { return m_resting; }

private:
    float m_still = 0.0f;
    bool m_resting = false;
};

} // namespace Vantor::UI
