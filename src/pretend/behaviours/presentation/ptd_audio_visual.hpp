#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <vector>

namespace Vantor::Audio {
class SfxManager;
}

namespace Vantor::Pretend {

// Plays a named tween of its owner together with sounds, and remembers the last tween it started, so a
// reloaded object shows that tween's end state at once. Start tweens (an idle loop, say) play from the
// beginning and are left running by the reload.
class PtdAudioVisual final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdAudioVisual"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnLoaded() override;

    void PlayAudioVisual(const AudioVisualEv& ev);

private:
    std::vector<AudioVisualEv> m_audioVisualEvs;
    std::vector<std::string> m_onStartTweenIds;
    Audio::SfxManager* m_sfxManager = nullptr;
    platform::SaveKey m_saveKey{*this, "last_tween", "<id>",
                                "the id of the tween it played last, played again on the next visit"};
};

} // namespace Vantor::Pretend
