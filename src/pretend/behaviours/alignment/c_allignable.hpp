#pragma once

#include "core/timer.hpp"
#include "platform/core/math.hpp"

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// A rectangle gliding in a straight line from where it was to its slot over a fixed time; once there it
// stays pinned to the slot for as long as it is arranged.
class CAllignable {
public:
    CAllignable(platform::RectTransform& rt, platform::Vector2 end, float time);

    void Arrange(float dt);

private:
    platform::RectTransform* m_rectTransform;
    platform::Vector2 m_start;
    platform::Vector2 m_end;
    Chrono::Timer m_timer;
};

} // namespace Vantor::Pretend
