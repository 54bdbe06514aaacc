/*
 * Plays a single lerp between two stored numbers without PlaySteps, so each play starts from
 * m_from, whatever the element shows.
 */
#include "tween/c_tween_number.hpp"

namespace Vantor::Tween {

CTweenNumber::CTweenNumber(std::string id, TargetType type, platform::Node& go, NumberData data,
                           LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenNumber::Play() {
    // Without a target no run starts, and IsPlaying stays false.
    if (!m_tween.HasTarget()) {
        return;
    }
    m_tween.Play(TweenLerpData(m_data.m_from, m_data.m_to,
                               TweenData(TweenType::To, m_data.m_easeType, m_data.m_timeData)),
                 m_loop);
}

} // namespace Vantor::Tween
