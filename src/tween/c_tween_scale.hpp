#pragma once

#include "tween/c_tween_base.hpp"
#include "tween/tween_steps.hpp"

#include <string>
#include <vector>

namespace Vantor::Tween {

// Scales the element (x, y) through its steps. Without an id the tween is named after the node.
class CTweenScale final : public CTweenBase<TweenScaleData> {
public:
    CTweenScale(std::string id, platform::Node& go, platform::Vector2 scale, float duration,
                float delay = 0.0f, Easing ease = Easing::Linear,
                TargetType type = TargetType::RectTransform);
    CTweenScale(platform::Node& go, platform::Vector2 scale, float duration, float delay = 0.0f,
                Easing ease = Easing::Linear, TargetType type = TargetType::RectTransform);
    CTweenScale(TargetType type, platform::Node& go, ScaleData data);
    CTweenScale(std::string id, TargetType type, platform::Node& go, std::vector<ScaleData> data,
                LoopData loop = {});

    void Play() override;

private:
    std::vector<ScaleData> m_data;
};

} // namespace Vantor::Tween
