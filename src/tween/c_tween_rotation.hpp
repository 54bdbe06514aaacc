#pragma once

#include "tween/c_tween_base.hpp"
#include "tween/tween_steps.hpp"

#include <string>
#include <vector>

namespace Vantor::Tween {

// Turns the element about z through its steps, in degrees. Without an id the tween is named after the node.
class CTweenRotation final : public CTweenBase<TweenRotationData> {
public:
    CTweenRotation(TargetType type, platform::Node& go, RotationData data);
    CTweenRotation(platform::Node& go, float rotation, float duration, Easing ease = Easing::Linear,
                   TargetType type = TargetType::RectTransform);
    CTweenRotation(std::string id, TargetType type, platform::Node& go, RotationData data);
    CTweenRotation(std::string id, TargetType type, platform::Node& go, std::vector<RotationData> data,
                   LoopData loop = {});

    // A step starting above 180 degrees starts from the same angle below 0, so it takes the short way to
    // angles near 0; a By step turns by its angle from there.
    void Play() override;

private:
    std::vector<RotationData> m_data;
};

} // namespace Vantor::Tween
