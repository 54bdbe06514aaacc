#pragma once

#include "tween/c_tween_base.hpp"
#include "tween/tween_steps.hpp"

#include <string>
#include <vector>

namespace Vantor::Tween {

// Fades the alpha of an image, a text or a canvas group through its steps. With flip-on-start the element
// first jumps to fully visible for a fade-out and to invisible for a fade-in. Without an id the tween is
// named after the node.
class CTweenFade final : public CTweenBase<TweenFadeData> {
public:
    CTweenFade(platform::Node& go, float alpha, float duration, TargetType type = TargetType::Image,
               bool shouldFlipOnStart = false);
    CTweenFade(platform::Node& go, float alpha, float duration, float delay, Easing ease = Easing::Linear,
               TargetType type = TargetType::Image);
    CTweenFade(TargetType type, platform::Node& go, FadeData fadeData);
    CTweenFade(std::string id, TargetType type, platform::Node& go, std::vector<FadeData> fadeData,
               bool shouldFlipOnStart = false);
    CTweenFade(TargetType type, platform::Node& go, std::vector<FadeData> fadeData,
               bool shouldFlipOnStart = false);
    CTweenFade(std::string id, TargetType type, platform::Node& go, std::vector<FadeData> fadeData,
               LoopData loopData, bool shouldFlipOnStart = false);

    // Replaces the steps, the loop and the flip setting.
    void Init(std::vector<FadeData> fadeData, LoopData loopData, bool flipOnStart = false);
    void Play() override;

private:
    std::vector<FadeData> m_data;
    bool m_shouldFlipOnStart = false;
};

} // namespace Vantor::Tween
