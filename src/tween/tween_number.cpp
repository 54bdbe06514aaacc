/*
 * Names the component's fields for a visitor and builds the tween from them; a second Setup
 * replaces the earlier tween.
 */
#include "tween/tween_number.hpp"

namespace Vantor::Tween {

void TweenNumber::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_tweenData", m_tweenData);
    platform::Field(v, "m_type", m_type);
    platform::Field(v, "m_numData", m_numData);
    platform::Field(v, "m_loopData", m_loopData);
}

void TweenNumber::Setup() {
    m_tween =
        std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, GetTweenObject(), m_numData, m_loopData);
}

} // namespace Vantor::Tween
