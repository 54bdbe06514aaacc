#pragma once

#include "platform/core/fields.hpp"

#include <string>
#include <utility>

namespace Vantor::Pretend {

// What a component reports: an event id and who sends it, both chosen by the scene author. Subclasses carry
// extra data and are told apart at run time, so the record is polymorphic.
class BaseSenderEv {
public:
    BaseSenderEv() = default;
    explicit BaseSenderEv(std::string eventId) : m_eventId(std::move(eventId)) {}
    BaseSenderEv(std::string senderId, std::string eventId)
        : m_senderId(std::move(senderId)), m_eventId(std::move(eventId)) {}
    BaseSenderEv(const BaseSenderEv&) = default;
    BaseSenderEv& operator=(const BaseSenderEv&) = default;
    virtual ~BaseSenderEv() = default;

    // At least one id is not empty; an event that is not sendable is never delivered.
    bool IsSendable() const { return !m_senderId.empty() || !m_eventId.empty(); }
    std::string ToString() const;

    void VisitFields(platform::FieldVisitor& v) {
        platform::ObjectName(v, "m_senderId", m_senderId);
        platform::Field(v, "m_eventId", m_eventId);
    }

    std::string m_senderId;
    std::string m_eventId;
};

} // namespace Vantor::Pretend
