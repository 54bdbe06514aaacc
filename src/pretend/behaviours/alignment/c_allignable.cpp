#include "pretend/behaviours/alignment/c_allignable.hpp"

#include "platform/core/rect_transform.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

CAllignable::CAllignable(platform::RectTransform& rt, platform::Vector2 end, float time)
    : m_rectTransform(&rt), m_start(RectTransformExtensions::Pos(rt)), m_end(end), m_timer(time) {}

void CAllignable::Arrange(float dt) {
    m_timer.UpdateTimer(dt);
    const float time = m_timer.GetCurrentTime() + m_timer.GetDeltaTime();
    // A travel time of 0 would make 0 / 0 on a first frame of 0 s: such a unit is simply on its slot.
    const float fraction = time > 0.0f ? std::clamp(m_timer.GetCurrentTime() / time, 0.0f, 1.0f) : 1.0f;
    RectTransformExtensions::SetPos(*m_rectTransform, m_start + (m_end - m_start) * fraction);
}

} // namespace Vantor::Pretend
