#pragma once

#include "platform/core/fields.hpp"

#include <string>

namespace platform {
class Node;
}

namespace Vantor::Tween {

// The name of an authored tween and, optionally, another node for it to animate.
struct TweenCommonData {
    std::string m_id;
    platform::Node* m_otherTarget = nullptr;

    platform::Node& GetTweenObject(platform::Node& go) const {
        return m_otherTarget != nullptr ? *m_otherTarget : go;
    }

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_id", m_id);
        platform::Field(v, "m_otherTarget", m_otherTarget);
    }
};

} // namespace Vantor::Tween
