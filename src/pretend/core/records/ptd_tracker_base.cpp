/*
 * Sends events out of what the record stores hold. Starting the game and matching events both end
 * in the subclass's Track, which goes through its entries, reads each one's store and broadcasts
 * what qualifies. The persister found in InitActive is shared through GetPersister; until it is
 * set, Track does nothing.
 */
#include "pretend/core/records/ptd_tracker_base.hpp"

#include "pretend/core/events/first_match.hpp"
#include "pretend/core/records/record_stores.hpp"
#include "pretend/core/save/ptd_persister.hpp"
#include "pretend/core/scene/engine_services.hpp"

namespace Vantor::Pretend {

void PtdTrackerBase::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_shouldTrackEvs", m_shouldTrackEvs);
}

void PtdTrackerBase::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_persister = FindPtdPersister(sceneStarter);
}

void PtdTrackerBase::OnStartGame() {
    Track();
}

// A match answers true even if Track then finds nothing to send.
bool PtdTrackerBase::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (FirstMatch(m_shouldTrackEvs, ev, scope) == nullptr) {
        return false;
    }
    Track();
    return true;
}

void PtdTrackNumber::VisitFields(platform::FieldVisitor& v) {
    PtdTrackerBase::VisitFields(v);
    platform::Field(v, "m_trackEvs", m_trackEvs);
}

// With a threshold of 3, counts 1 and 2 are passed over and 3 is reported. A non-repeatable entry
// then leaves a mark of 3 in the processed store, so a later count of 5 stays silent.
void PtdTrackNumber::Track() {
    PtdPersister* persister = GetPersister();
    if (persister == nullptr) {
        return;
    }
    for (const TrackNumberEv& entry : m_trackEvs) {
        int count = 0;
        // A record that is missing or not a number is skipped even when the threshold is 0.
        if (!RecordStore(*persister, entry.m_isTemporary).TryGetInt(entry.m_recordId, count) ||
            count < entry.m_threshold) {
            continue;
        }
        if (!entry.m_isRepeatable) {
            SaveObjectData& processed = persister->GetProcessedRecord();
            int reported = 0;
            // Only the presence of the mark counts, not its number. It is keyed by the record id
            // alone, so non-repeatable entries with the same id share it.
            if (processed.TryGetInt(entry.m_recordId, reported)) {
                continue;
            }
            // Marked before the broadcast, so if the event leads back into Track, this entry is
            // not reported again.
            processed.AddPair(KVData(entry.m_recordId, count));
        }
        BroadcastEvent(entry.m_onDoneEv);
    }
}

void PtdTrackString::VisitFields(platform::FieldVisitor& v) {
    PtdTrackerBase::VisitFields(v);
    platform::Field(v, "m_trackEvs", m_trackEvs);
    platform::Field(v, "m_trackTriggerEv", m_trackTriggerEv);
}

// The base runs first and may already have tracked. Without a trigger match its answer is passed
// on; with one the answer is true.
bool PtdTrackString::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const bool tracked = PtdTrackerBase::OnActiveEvent(ev, scope);
    if (FirstMatch(m_trackTriggerEv, ev, scope) == nullptr) {
        return tracked;
    }
    Track();
    return true;
}

void PtdTrackString::Track() {
    PtdPersister* persister = GetPersister();
    if (persister == nullptr) {
        return;
    }
    for (const TrackerEv& entry : m_trackEvs) {
        std::string stored;
        if (RecordStore(*persister, entry.m_isTemporary).TryGetString(entry.m_recordId, stored)) {
            // The stored text becomes the event id of a new event. It can be moved out because
            // each round of the loop has its own string.
            BroadcastEvent(BaseSenderEv(std::move(stored)));
        }
    }
}

} // namespace Vantor::Pretend
