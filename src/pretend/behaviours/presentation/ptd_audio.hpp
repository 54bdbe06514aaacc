/*
 * Declares a component that answers events with sounds, using configured filters and a sound
 * manager found at start.
 */
#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace Vantor::Audio {
class SfxManager;
}

namespace Vantor::Pretend {

// Plays the sounds of the first matching filter.
class PtdAudio final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdAudio"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    std::vector<AudioEv> m_audioEvs;
    // Not owned; it stays null until InitActive, and playback is skipped while it is null.
    Audio::SfxManager* m_sfxManager = nullptr;
};

} // namespace Vantor::Pretend
