#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

class PtdObject;

// Steps through objects: the one shown plays its start tween, the one left its done tween and is hidden
// once its tweens are idle. Stepping past the last step sends the last report.
class PtdSequential final : public PtdComponentActive, public IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "PtdSequential"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The saved step is shown at once, without tweens or reports.
    void OnLoaded() override;
    void UpdateComponent(float dt) override;
    // A destroyed step leaves the order; the step shown stays shown.
    void ForgetObject(PtdObject& obj) override;

    // A step runs both its start and its done tween; no step is taken meanwhile.
    bool IsPlaying() const;

private:
    void PlaySequence();
    void Next();
    void Prev();
    bool PlaysBoth(PtdObject* step) const;

    std::vector<PtdObject*> m_sequences;
    std::string m_startTweenId;
    std::string m_doneTweenId;
    std::vector<SequentialEv> m_nextEvs;
    std::vector<SequentialEv> m_prevEvs;
    bool m_hasLastEv = false;
    BaseSenderEv m_onLastEv;

    PtdObject* m_cur = nullptr;
    PtdObject* m_prev = nullptr;
    // Equals the number of steps once the sequence is past its end.
    int m_curSeqIdx = 0;
    platform::SaveKey m_saveKey{*this, "seq_idx", "<id>", "the step the sequence has reached"};
};

} // namespace Vantor::Pretend
