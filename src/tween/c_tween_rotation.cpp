/*
 * Plays angle steps, each a list of one float, through PlaySteps, with NormaliseStart as the hook
 * that adjusts each step's start before its end is computed.
 */
#include "tween/c_tween_rotation.hpp"

#include "platform/core/node.hpp"

namespace Vantor::Tween {

namespace {

// A start of 350 becomes -10, so a To step of 0 turns by 10 degrees instead of 350, and a By step
// of 20 ends at 10. Exactly 180 is left alone.
void NormaliseStart(std::vector<float>& start) {
    if (start[0] > 180.0f) {
        start[0] -= 360.0f;
    }
}

} // namespace

CTweenRotation::CTweenRotation(TargetType type, platform::Node& go, RotationData data)
    : CTweenRotation(go.GetName(), type, go, std::move(data)) {}

CTweenRotation::CTweenRotation(platform::Node& go, float rotation, float duration, Easing ease,
                               TargetType type)
    : CTweenRotation(type, go, RotationData(rotation, duration, ease)) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, platform::Node& go, RotationData data)
    : CTweenRotation(std::move(id), type, go, std::vector<RotationData>{std::move(data)}) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, platform::Node& go,
                               std::vector<RotationData> data, LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenRotation::Play() {
    PlaySteps(
        std::span<const RotationData>(m_data),
        [](const RotationData& step) { return std::vector<float>{step.m_rotation}; }, NormaliseStart);
}

} // namespace Vantor::Tween
