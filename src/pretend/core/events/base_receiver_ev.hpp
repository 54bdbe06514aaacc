#pragma once

#include "platform/core/fields.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/events/event_scope.hpp"
#include "util/comparison_type.hpp"

#include <string>

namespace Vantor::Pretend {

// A filter a component reacts to: the scope the event must arrive with and patterns for its two ids.
struct BaseReceiverEv {
    // An Internal filter ignores the sender id; every other scope compares it. The event id always counts.
    bool Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope = false) const;

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_type", m_type);
        platform::Field(v, "m_eventId", m_eventId);
        platform::Field(v, "m_compareEvType", m_compareEvType);
        platform::Field(v, "m_senderId", m_senderId);
        platform::Field(v, "m_compareSenderType", m_compareSenderType);
    }

    EventScope m_type = EventScope::Internal;
    std::string m_eventId;
    ComparisonType m_compareEvType = ComparisonType::Match;
    std::string m_senderId;
    ComparisonType m_compareSenderType = ComparisonType::Match;
};

} // namespace Vantor::Pretend
