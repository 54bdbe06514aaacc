/*
 * Decides whether an event passes an authored filter, testing scope, sender id and event id in
 * that order and stopping at the first failure.
 */
#include "pretend/core/events/base_receiver_ev.hpp"

#include "util/string_ext.hpp"

namespace Vantor::Pretend {

bool BaseReceiverEv::Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope) const {
    // Ignoring the scope also skips the sender test.
    if (!ignoreScope) {
        if (scope != m_type) {
            return false;
        }
        if (scope != EventScope::Internal &&
            !StringExt::Matches(sender.m_senderId, m_senderId, m_compareSenderType)) {
            return false;
        }
    }
    return StringExt::Matches(sender.m_eventId, m_eventId, m_compareEvType);
}

} // namespace Vantor::Pretend
