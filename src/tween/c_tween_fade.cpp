/*
 * Plays alpha steps, each a list of one float, through the shared PlaySteps. The constructors
 * delegate down to the one that stores steps, loop and flip flag; Play then optionally flips the
 * element before the steps are built.
 */
#include "tween/c_tween_fade.hpp"

#include "platform/core/node.hpp"

namespace Vantor::Tween {

CTweenFade::CTweenFade(platform::Node& go, float alpha, float duration, TargetType type,
                       bool shouldFlipOnStart)
    : CTweenFade(type, go, {FadeData(alpha, duration)}, shouldFlipOnStart) {}

// FadeData takes the ease before the delay, the reverse of the order here.
CTweenFade::CTweenFade(platform::Node& go, float alpha, float duration, float delay, Easing ease,
                       TargetType type)
    : CTweenFade(type, go, FadeData(alpha, duration, ease, delay)) {}

CTweenFade::CTweenFade(TargetType type, platform::Node& go, FadeData fadeData)
    : CTweenFade(type, go, std::vector<FadeData>{std::move(fadeData)}) {}

CTweenFade::CTweenFade(std::string id, TargetType type, platform::Node& go, std::vector<FadeData> fadeData,
                       bool shouldFlipOnStart)
    : CTweenFade(std::move(id), type, go, std::move(fadeData), LoopData{}, shouldFlipOnStart) {}

CTweenFade::CTweenFade(TargetType type, platform::Node& go, std::vector<FadeData> fadeData,
                       bool shouldFlipOnStart)
    : CTweenFade(go.GetName(), type, go, std::move(fadeData), shouldFlipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType type, platform::Node& go, std::vector<FadeData> fadeData,
                       LoopData loopData, bool shouldFlipOnStart)
    : CTweenBase(std::move(id), type, go, loopData), m_data(std::move(fadeData)),
      m_shouldFlipOnStart(shouldFlipOnStart) {}

// Only stores the settings; a run already under way keeps its old nodes until the next Play.
void CTweenFade::Init(std::vector<FadeData> fadeData, LoopData loopData, bool flipOnStart) {
    m_data = std::move(fadeData);
    m_loop = loopData;
    m_shouldFlipOnStart = flipOnStart;
}

void CTweenFade::Play() {
    if (m_shouldFlipOnStart && m_tween.HasTarget() && !m_data.empty()) {
        // The last step decides: a final alpha of 0 or 0.5 starts from 1, a final alpha of 1
        // starts from 0.
        const float flipped = m_data.back().m_alpha < 1.0f ? 1.0f : 0.0f;
        // Must precede PlaySteps, which reads the element's alpha back as the start of the first
        // step.
        m_tween.SetValues({&flipped, 1});
    }
    PlaySteps(std::span<const FadeData>(m_data),
              [](const FadeData& step) { return std::vector<float>{step.m_alpha}; });
}

} // namespace Vantor::Tween
