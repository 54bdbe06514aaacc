#pragma once

#include "platform/core/fields.hpp"

#include <string>

namespace Vantor::Pretend {

// A tween of the receiving object's chainer to play, or to stop.
struct TweenableData {
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_tweenId", m_tweenId);
        platform::Field(v, "m_shouldStop", m_shouldStop);
    }

    std::string m_tweenId;
    bool m_shouldStop = false;
};

} // namespace Vantor::Pretend
