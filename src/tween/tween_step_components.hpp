/*
 * Four components that differ in the tween they run, the step data they hold and the two arguments
 * given to their shared base, which does the rest.
 */
#pragma once

#include "tween/c_tween_color.hpp"
#include "tween/c_tween_move.hpp"
#include "tween/c_tween_rotation.hpp"
#include "tween/c_tween_scale.hpp"
#include "tween/tween_component_base.hpp"
#include "tween/tween_steps.hpp"

namespace Vantor::Tween {

class TweenMove final : public TweenStepsComponent<CTweenMove, MoveData> {
public:
    // A rectangle target is made straight from the node's rectangle. The image target can move,
    // scale and rotate as well, but it needs an image on the node.
    TweenMove() : TweenStepsComponent("m_moveData", TargetType::RectTransform) {}
    std::string_view TypeName() const override { return "TweenMove"; }
};

class TweenScale final : public TweenStepsComponent<CTweenScale, ScaleData> {
public:
    TweenScale() : TweenStepsComponent("m_scaleData", TargetType::RectTransform) {}
    std::string_view TypeName() const override { return "TweenScale"; }
};

class TweenRotation final : public TweenStepsComponent<CTweenRotation, RotationData> {
public:
    TweenRotation() : TweenStepsComponent("m_rotationData", TargetType::RectTransform) {}
    std::string_view TypeName() const override { return "TweenRotation"; }
};

class TweenColor final : public TweenStepsComponent<CTweenColor, ColorData> {
public:
    // A rectangle target has no colour, so the factory would return null for it; images and texts
    // accept colour values.
    TweenColor() : TweenStepsComponent("m_colorData", TargetType::Image) {}
    std::string_view TypeName() const override { return "TweenColor"; }
};

} // namespace Vantor::Tween
