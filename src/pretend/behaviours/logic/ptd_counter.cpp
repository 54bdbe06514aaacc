/*
 * Keeps a running count that events change, stores it in the owner's object data after each change
 * and broadcasts reports about it. A matching delta filter leads to Count, while a matching
 * maximum filter only replaces the threshold. OnLoaded reads the count back under the key that
 * Count writes.
 */
#include "pretend/behaviours/logic/ptd_counter.hpp"

#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"

#include <string>

namespace Vantor::Pretend {

void PtdCounter::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_deltaEvs", m_deltaEvs);
    platform::Field(v, "m_hasCountEv", m_hasCountEv);
    platform::Field(v, "m_onCountedEv", m_onCountedEv);
    platform::Field(v, "m_maxEvs", m_maxEvs);
    platform::Field(v, "m_hasMaxEv", m_hasMaxEv);
    platform::Field(v, "m_maxCounter", m_maxCounter);
    platform::Field(v, "m_onExceedMaxEv", m_onExceedMaxEv);
    platform::Field(v, "m_hasReachZeroEv", m_hasReachZeroEv);
    platform::Field(v, "m_onReachZeroEv", m_onReachZeroEv);
}

bool PtdCounter::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // Deltas are tried first, so an event that matches both lists changes the count and leaves the
    // maximum alone.
    if (const CounterDeltaEv* deltaEv = FirstMatch(m_deltaEvs, ev, scope)) {
        Count(*deltaEv);
        return true;
    }
    if (const CounterMaxEv* maxEv = FirstMatch(m_maxEvs, ev, scope)) {
        m_maxCounter = maxEv->m_max;
        return true;
    }
    return false;
}

void PtdCounter::OnLoaded() {
    PtdComponentActive::OnLoaded();
    int saved = 0;
    if (GetOwner()->GetObjectData().TryGetInt(KeyOf(m_saveKey), saved)) {
        m_cur = saved;
    }
}

void PtdCounter::Count(const CounterDeltaEv& deltaEv) {
    if (deltaEv.m_resetFirst) {
        m_cur = 0;
    }
    m_cur += deltaEv.m_delta;
    // Stored before the reports go out, so a receiver that reads the record finds the new count.
    GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_saveKey), m_cur));
    if (m_hasMaxEv && m_cur >= m_maxCounter) {
        BroadcastEvent(m_onExceedMaxEv);
    }
    if (m_hasReachZeroEv && m_cur == 0) {
        BroadcastEvent(m_onReachZeroEv);
    }
    if (m_hasCountEv) {
        // With the template id "n", a count of 3 is sent as "n3" and a count of -1 as "n-1".
        BroadcastEvent(
            BaseSenderEv(m_onCountedEv.m_senderId, m_onCountedEv.m_eventId + std::to_string(m_cur)));
    }
}

} // namespace Vantor::Pretend
