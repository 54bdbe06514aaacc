/*
 * Lists the fade's authored fields and builds its running tween from them.
 */
#include "tween/tween_fade.hpp"

namespace Vantor::Tween {

void TweenFade::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_tweenData", m_tweenData);
    platform::Field(v, "m_type", m_type);
    platform::Field(v, "m_fadeData", m_fadeData);
    platform::Field(v, "m_loopData", m_loopData);
    platform::Field(v, "m_shouldFlipOnStart", m_shouldFlipOnStart);
}

void TweenFade::Setup() {
    // The new tween is constructed before the assignment destroys the previous one, and it starts
    // only when Play() is called.
    m_tween = std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, GetTweenObject(), m_fadeData, m_loopData,
                                           m_shouldFlipOnStart);
}

} // namespace Vantor::Tween
