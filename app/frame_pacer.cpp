#include "app/frame_pacer.hpp"

#include <algorithm>

namespace app {

FramePacer::Wait FramePacer::Next(bool drew, float frameSeconds) {
    m_undrawn = drew ? 0.0f : m_undrawn + std::max(frameSeconds, m_period);
    if (IsIdle()) {
        return {kIdleStep, true};
    }
    // Input that arrives meanwhile waits for the next refresh: a fast mouse would otherwise draw a frame
    // per motion event.
    return {std::max(0.0f, m_period - frameSeconds), false};
}

} // namespace app
