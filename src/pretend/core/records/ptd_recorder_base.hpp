#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

class PtdPersister;
struct SaveObjectData;

// Writes into a record store of the pretend save file whenever one of its filters matches: every matching
// filter records under each of its ids and then sends its report. It never answers that it reacted.
class PtdRecorderBase : public PtdComponentActive {
public:
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

protected:
    virtual void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) = 0;

private:
    std::vector<RecordEv> m_recordEvs;
    PtdPersister* m_persister = nullptr;
};

// Counts the matching events under each record id.
class PtdRecordNumber final : public PtdRecorderBase {
public:
    std::string_view TypeName() const override { return "PtdRecordNumber"; }

protected:
    void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) override;

private:
    // The key is the authored id itself, in the store of records rather than the object's record.
    platform::SaveKey m_countKey{
        *this, "", "<m_recordEvs[].m_recordIds[]>",
        "in the record store (`rec`, or `temporary` with `m_isTemporary`): how often "
        "a filter matched"};
};

// Remembers the event id of the last matching event under each record id.
class PtdRecordString final : public PtdRecorderBase {
public:
    std::string_view TypeName() const override { return "PtdRecordString"; }

protected:
    void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) override;

private:
    platform::SaveKey m_eventKey{
        *this, "", "<m_recordEvs[].m_recordIds[]>",
        "in the record store (`rec`, or `temporary` with `m_isTemporary`): the event "
        "id of the last match"};
};

} // namespace Vantor::Pretend
