/*
 * Formats an event's two ids as one line of text.
 */
#include "pretend/core/events/base_sender_ev.hpp"

namespace Vantor::Pretend {

std::string BaseSenderEv::ToString() const {
    return "Event ID = " + m_eventId + ", Sender ID = " + m_senderId;
}

} // namespace Vantor::Pretend
