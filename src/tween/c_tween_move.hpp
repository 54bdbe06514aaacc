/*
 * Declares a tween that holds a list of position steps and rebuilds its run from them at each
 * Play.
 */
#pragma once

#include "tween/c_tween_base.hpp"
#include "tween/tween_steps.hpp"

#include <string>
#include <vector>

namespace Vantor::Tween {

// Moves the anchored position through its steps. Without an id the tween is named after the node.
class CTweenMove final : public CTweenBase<TweenMoveData> {
public:
    CTweenMove(std::string id, platform::Node& go, platform::Vector2 pos, float duration,
               Easing ease = Easing::Linear, TargetType type = TargetType::RectTransform);
    CTweenMove(platform::Node& go, platform::Vector2 pos, RangeData range, Easing ease = Easing::Linear,
               TargetType type = TargetType::RectTransform);
    CTweenMove(platform::Node& go, platform::Vector2 pos, float duration, Easing ease = Easing::Linear,
               TargetType type = TargetType::RectTransform);
    CTweenMove(platform::Node& go, std::vector<MoveData> moves, TargetType type = TargetType::RectTransform);
    CTweenMove(TargetType type, platform::Node& go, MoveData moveData);
    // The only constructor that takes loop settings; after the others, SetLoop must be called
    // before Play to change the default.
    CTweenMove(std::string id, TargetType type, platform::Node& go, std::vector<MoveData> moveData,
               LoopData loop = {});

    // Calling it again starts from where the element is then, so By steps add up over repeated
    // plays.
    void Play() override;

private:
    std::vector<MoveData> m_data;
};

} // namespace Vantor::Tween
