#pragma once

#include "platform/core/component.hpp"
#include "platform/core/random.hpp"

#include <optional>
#include <string_view>

namespace platform {
class RectTransform;
}

namespace Mirabeck::Coloring {

// One piece of confetti: falls through its area from above the top, drifting sideways to random targets
// and spinning, and starts again from above when it has left the bottom. Positions are anchored
// positions against the centre of the area's parent.
class Confetti final : public platform::Component {
public:
    std::string_view TypeName() const override { return "Confetti"; }

    // Hidden, placed for its first fall.
    void InitConfetti(platform::RectTransform& area);
    // The same with a given generator (tests seed it).
    void InitConfetti(platform::RectTransform& area, platform::Random rand);
    void Reset();
    void UpdateConfetti(float dt);
    void SetXTargetAndSpeed();

    float GetSpeed() const { return m_speed; }
    float GetSpeedX() const { return m_speedX; }
    float GetSpeedR() const { return m_speedR; }
    float GetTargetX() const { return m_targetX; }
    // The spin so far, in degrees within one turn.
    float GetAngle() const { return m_angle; }

private:
    platform::RectTransform* m_rectTransform = nullptr;
    platform::RectTransform* m_area = nullptr;
    std::optional<platform::Random> m_rand;
    float m_speed = 0.0f;
    float m_speedX = 0.0f;
    float m_speedR = 0.0f;
    float m_targetX = 0.0f;
    // Kept here rather than read back from the node in whole degrees, so that slow spins still turn at
    // high frame rates.
    float m_angle = 0.0f;
};

} // namespace Mirabeck::Coloring
