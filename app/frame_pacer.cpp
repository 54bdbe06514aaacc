#include "app/frame_pacer.hpp"

#include <algorithm>

namespace app {

FramePacer::Wait FramePacer::Next(Frame frame, float frameSeconds) {
    if (frame.switchedScene) {
        m_unchanged = 0.0f;
        return {0.0f, false};
    }
    m_unchanged = frame.drew || frame.touched ? 0.0f : m_unchanged + std::max(frameSeconds, m_period);
    if (IsIdle()) {
        return {kIdleStep, true};
    }
    // Input that arrives meanwhile waits for the next refresh: a fast mouse would otherwise draw a frame
    // per motion event.
    return {std::max(0.0f, m_period - frameSeconds), false};
}

} // namespace app
