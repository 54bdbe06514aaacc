#pragma once

#include "tween/c_tween_base.hpp"
#include "tween/tween_steps.hpp"

#include <string>
#include <vector>

namespace Vantor::Tween {

// Tints an image or a text through its steps; By steps add channel by channel without clamping. Without an
// id the tween is named after the node.
class CTweenColor final : public CTweenBase<TweenColorData> {
public:
    CTweenColor(platform::Node& go, platform::Color color, float duration, float delay = 0.0f,
                Easing ease = Easing::Linear, TargetType type = TargetType::Image);
    CTweenColor(std::string id, TargetType type, platform::Node& go, std::vector<ColorData> data,
                LoopData loop = {});

    void Play() override;

private:
    std::vector<ColorData> m_data;
};

} // namespace Vantor::Tween
