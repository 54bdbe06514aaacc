#include "coloring/sticker/confetti.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "util/math_extensions.hpp"
#include "util/rect_transform_extensions.hpp"

#include <cmath>

namespace Mirabeck::Coloring {

namespace RT = Vantor::RectTransformExtensions;

namespace {
// Pieces start at least this far above the area's top and restart this far below its bottom.
constexpr float kMargin = 30.0f;

int Rounded(float v) {
    return static_cast<int>(Vantor::MathExtensions::RoundHalfEven(v));
}
} // namespace

void Confetti::InitConfetti(platform::RectTransform& area) {
    InitConfetti(area, Vantor::MathExtensions::GetRandom());
}

void Confetti::InitConfetti(platform::RectTransform& area, platform::Random rand) {
    m_rectTransform = &GetRectTransform();
    m_rand = rand;
    m_area = &area;
    GetNode().SetActive(false);
    Reset();
}

void Confetti::Reset() {
    const float width = RT::Width(*m_area);
    const float height = RT::Height(*m_area);
    float x = static_cast<float>(m_rand->Range(0, Rounded(width * 0.5f)));
    if (m_rand->Range(1, 3) == 1) {
        x = -x;
    }
    RT::SetX(*m_rectTransform, x);
    // A quarter of the area's height above its top at most, and fast enough that nearly every piece is
    // in sight within three seconds and none has left it yet.
    RT::SetY(*m_rectTransform,
             static_cast<float>(m_rand->Range(static_cast<int>(kMargin), Rounded(height * 0.25f) + 1) +
                                Rounded(height * 0.5f)));
    m_speed = static_cast<float>(m_rand->Range(160, 400));
    m_speedR = static_cast<float>(m_rand->Range(100, 200));
    if (m_rand->Range(1, 3) == 1) {
        m_speedR = -m_speedR;
    }
    m_angle = 0.0f;
    RT::SetRotation(*m_rectTransform, m_angle);
    SetXTargetAndSpeed();
}

void Confetti::SetXTargetAndSpeed() {
    float distance = static_cast<float>(m_rand->Range(300, 600));
    m_speedX = static_cast<float>(m_rand->Range(20, 50));
    // Distance and speed change sign together, so the drift heads towards its target: from x 100
    // with distance -300 the target is -200 and the speed is negative.
    if (m_rand->Range(1, 3) == 1) {
        distance = -distance;
        m_speedX = -m_speedX;
    }
    m_targetX = RT::X(*m_rectTransform) + distance;
}

void Confetti::UpdateConfetti(float dt) {
    const float y = RT::Y(*m_rectTransform) - m_speed * dt;
    RT::SetY(*m_rectTransform, y);
    // fmod keeps the sign, so 370 becomes 10 and -370 becomes -10.
    m_angle = std::fmod(m_angle + m_speedR * dt, 360.0f);
    RT::SetRotation(*m_rectTransform, m_angle);

    const float step = m_speedX * dt;
    const float nextX = RT::X(*m_rectTransform) + step;
    // The sign of the step tells which side counts as past the target. A piece that would
    // overshoot stops exactly on it for this frame and draws the next target from there.
    if ((step > 0.0f && nextX > m_targetX) || (step <= 0.0f && nextX < m_targetX)) {
        RT::SetX(*m_rectTransform, m_targetX);
        SetXTargetAndSpeed();
    } else {
        RT::SetX(*m_rectTransform, nextX);
    }

    if (y < -RT::Height(*m_area) * 0.5f - kMargin) {
        Reset();
    }
}

} // namespace Mirabeck::Coloring
