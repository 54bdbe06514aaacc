#pragma once

#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/events/tracker_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace Vantor::Pretend {

class PtdPersister;

// Reads the record stores when the game starts and whenever one of its filters matches, and sends what it
// finds. It keeps nothing itself: every Track reads the stores afresh.
class PtdTrackerBase : public PtdComponentActive {
public:
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

protected:
    virtual void Track() = 0;
    PtdPersister* GetPersister() const { return m_persister; }

private:
    std::vector<BaseReceiverEv> m_shouldTrackEvs;
    PtdPersister* m_persister = nullptr;
};

// Reports counted records that reached their threshold: a repeatable entry every time, any other once for
// all runs (the processed-records store remembers it).
class PtdTrackNumber final : public PtdTrackerBase {
public:
    std::string_view TypeName() const override { return "PtdTrackNumber"; }
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Track() override;

private:
    std::vector<TrackNumberEv> m_trackEvs;
    // The key is the authored id itself.
    platform::SaveKey m_processedKey{
        *this, "", "<m_trackEvs[].m_recordId>",
        "in the store of processed records (`processed_rec`): the count reported, "
        "for a filter that does not repeat"};
};

// Sends the stored event ids again (with an empty sender id), so the scene shows the last choice again.
class PtdTrackString final : public PtdTrackerBase {
public:
    std::string_view TypeName() const override { return "PtdTrackString"; }
    void VisitFields(platform::FieldVisitor& v) override;
    // An event that matches a track filter and a trigger tracks twice.
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

protected:
    void Track() override;

private:
    std::vector<TrackerEv> m_trackEvs;
    std::vector<BaseReceiverEv> m_trackTriggerEv;
};

} // namespace Vantor::Pretend
