#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

// Attaches the owner to a configured parent object, inside one of its rectangles; with a glide time it then
// glides to that rectangle's centre, else it stays where it is.
struct AttachEv : BaseReceiverEv {
    void VisitFields(platform::FieldVisitor& v) {
        BaseReceiverEv::VisitFields(v);
        platform::Field(v, "m_parent", m_parent);
        platform::Field(v, "m_parentArea", m_parentArea);
        platform::Field(v, "m_onAttachedEv", m_onAttachedEv);
        platform::Field(v, "m_glideTime", m_glideTime);
    }

    PtdObject* m_parent = nullptr;
    platform::RectTransform* m_parentArea = nullptr;
    BaseSenderEv m_onAttachedEv;
    float m_glideTime = 0.0f;
};

} // namespace Vantor::Pretend
