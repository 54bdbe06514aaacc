/*
 * Plays position steps, each turned into a list of floats, through the shared PlaySteps.
 * Constructors that take a bare position wrap it into one To step, and they all end in the one
 * that stores m_data. Nothing moves on construction; Play reads the element's position at the time
 * it is called.
 */
#include "tween/c_tween_move.hpp"

#include "platform/core/node.hpp"
#include "util/vector2_ext.hpp"

namespace Vantor::Tween {

CTweenMove::CTweenMove(std::string id, platform::Node& go, platform::Vector2 pos, float duration, Easing ease,
                       TargetType type)
    : CTweenMove(std::move(id), type, go, {MoveData(pos, duration, TweenType::To, ease)}) {}

CTweenMove::CTweenMove(platform::Node& go, platform::Vector2 pos, RangeData range, Easing ease,
                       TargetType type)
    : CTweenMove(go.GetName(), type, go, {MoveData(pos, range, TweenType::To, ease)}) {}

CTweenMove::CTweenMove(platform::Node& go, platform::Vector2 pos, float duration, Easing ease,
                       TargetType type)
    : CTweenMove(go.GetName(), go, pos, duration, ease, type) {}

CTweenMove::CTweenMove(platform::Node& go, std::vector<MoveData> moves, TargetType type)
    : CTweenMove(go.GetName(), type, go, std::move(moves)) {}

CTweenMove::CTweenMove(TargetType type, platform::Node& go, MoveData moveData)
    : CTweenMove(go.GetName(), type, go, {std::move(moveData)}) {}

CTweenMove::CTweenMove(std::string id, TargetType type, platform::Node& go, std::vector<MoveData> moveData,
                       LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(moveData)) {}

void CTweenMove::Play() {
    // From (10, 0), a To step of (100, 0) followed by a By step of (0, 50) ends at (100, 0) and
    // then (100, 50).
    PlaySteps(std::span<const MoveData>(m_data),
              [](const MoveData& step) { return Vector2Ext::ToFloats(step.m_pos); });
}

} // namespace Vantor::Tween
