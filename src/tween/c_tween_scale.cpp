/*
 * Plays scale steps, each turned into a list of floats, through the shared PlaySteps. Constructors
 * that take a single scale or step wrap it into a list of one, and m_data stays unchanged by
 * playing.
 */
#include "tween/c_tween_scale.hpp"

#include "platform/core/node.hpp"
#include "util/vector2_ext.hpp"

namespace Vantor::Tween {

CTweenScale::CTweenScale(std::string id, platform::Node& go, platform::Vector2 scale, float duration,
                         float delay, Easing ease, TargetType type)
    : CTweenScale(std::move(id), type, go, {ScaleData(scale, duration, ease, delay)}) {}

CTweenScale::CTweenScale(platform::Node& go, platform::Vector2 scale, float duration, float delay,
                         Easing ease, TargetType type)
    : CTweenScale(go.GetName(), go, scale, duration, delay, ease, type) {}

CTweenScale::CTweenScale(TargetType type, platform::Node& go, ScaleData data)
    : CTweenScale(go.GetName(), type, go, {std::move(data)}) {}

CTweenScale::CTweenScale(std::string id, TargetType type, platform::Node& go, std::vector<ScaleData> data,
                         LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenScale::Play() {
    // By steps add to the scale rather than multiply it: from (1, 1), a By of (0.5, 0.5) ends at
    // (1.5, 1.5), and a second play ends at (2, 2).
    PlaySteps(std::span<const ScaleData>(m_data),
              [](const ScaleData& step) { return Vector2Ext::ToFloats(step.m_scale); });
}

} // namespace Vantor::Tween
