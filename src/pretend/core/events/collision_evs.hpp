#pragma once

#include "platform/core/fields.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/i_collider.hpp"
#include "util/comparison_type.hpp"

#include <string>
#include <string_view>

namespace Vantor::Pretend {

// Sent for a collision trigger that fired: the trigger's event plus the pair of areas.
class CollisionSenderEv : public BaseSenderEv {
public:
    CollisionSenderEv(const BaseSenderEv& ev, const OnCollideData& data) : BaseSenderEv(ev), m_data(data) {}

    OnCollideData m_data;
};

// A collision trigger: which pair of area ids sends which event. "Collider" is always an area of the
// dropped object, "other" the area it was dropped on, whichever collider tests the trigger.
struct CollisionData {
    bool Matches(const OnCollideData& data) const;
    bool Matches(std::string_view colliderId, std::string_view otherId) const;

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_colliderId", m_colliderId);
        platform::Field(v, "m_comparisonCollider", m_comparisonCollider);
        platform::Field(v, "m_otherColliderId", m_otherColliderId);
        platform::Field(v, "m_comparisonOther", m_comparisonOther);
        platform::Field(v, "m_senderEv", m_senderEv);
    }

    std::string m_colliderId;
    ComparisonType m_comparisonCollider = ComparisonType::Match;
    std::string m_otherColliderId;
    ComparisonType m_comparisonOther = ComparisonType::Match;
    BaseSenderEv m_senderEv;
};

} // namespace Vantor::Pretend
