/*
 * Converts each colour step to a list of floats and leaves start values, By sums and looping to
 * PlaySteps. The short constructor wraps its arguments into a single To step. Play only reads
 * m_data, so the same steps can be played again.
 */
#include "tween/c_tween_color.hpp"

#include "platform/core/node.hpp"
#include "util/color_ext.hpp"

namespace Vantor::Tween {

CTweenColor::CTweenColor(platform::Node& go, platform::Color color, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenColor(
          go.GetName(), type, go,
          {ColorData(color, TweenData(TweenType::To, ease, std::make_shared<TimeData>(duration, delay)))}) {}

CTweenColor::CTweenColor(std::string id, TargetType type, platform::Node& go, std::vector<ColorData> data,
                         LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenColor::Play() {
    PlaySteps(std::span<const ColorData>(m_data),
              [](const ColorData& step) { return ColorExt::ToFloats(step.m_color); });
}

} // namespace Vantor::Tween
