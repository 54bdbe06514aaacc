/*
 * Turns matching events into saved records. InitActive looks up the persister once, and
 * OnActiveEvent then runs each event past the filters, picks the store a matching filter names and
 * hands its ids one by one to the subclass's Record. The two Record versions differ only in what
 * they write: a running count or the event id.
 */
#include "pretend/core/records/ptd_recorder_base.hpp"

#include "pretend/core/records/record_stores.hpp"
#include "pretend/core/save/ptd_persister.hpp"
#include "pretend/core/scene/engine_services.hpp"

#include <limits>

namespace Vantor::Pretend {

void PtdRecorderBase::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_recordEvs", m_recordEvs);
}

void PtdRecorderBase::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_persister = FindPtdPersister(sceneStarter);
}

bool PtdRecorderBase::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (m_persister == nullptr) {
        return false;
    }
    for (const RecordEv& recordEv : m_recordEvs) {
        // A filter without ids is passed over before matching, so it sends no report either.
        if (recordEv.m_recordIds.empty() || !recordEv.Matches(ev, scope)) {
            continue;
        }
        SaveObjectData& store = RecordStore(*m_persister, recordEv.m_isTemporary);
        for (const std::string& recordId : recordEv.m_recordIds) {
            Record(recordId, store, ev);
        }
        // Sent after the ids are written, so a listener that reads the store finds the new values.
        BroadcastEvent(recordEv.m_onRecordedEv);
    }
    return false;
}

void PtdRecordNumber::Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) {
    (void)ev;
    // TryGetInt fails both for a missing id and for text that is not a number, so either way
    // counting starts at 1; a stored 4 becomes 5.
    int count = 0;
    // A damaged file may hold the largest count already; it stays there rather than overflowing.
    const int next = !store.TryGetInt(recordId, count)          ? 1
                     : count == std::numeric_limits<int>::max() ? count
                                                                : count + 1;
    // InsertPair overwrites the first pair of this id, so repeated matches don't pile up pairs.
    store.InsertPair(KVData(recordId, next));
}

void PtdRecordString::Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) {
    store.InsertPair(KVData(recordId, ev.m_eventId));
}

} // namespace Vantor::Pretend
