#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string_view>
#include <vector>

namespace Vantor::Audio {
class SfxManager;
}

namespace Vantor::Pretend {

// Leaves the sticker scene for another one when an event asks: plays the event's sounds, asks for an
// interstitial on the way to the level select or the colouring scene, and has the scene controller save
// and load the scene (after the delivery under way, so what it changed is saved too).
class PtdNavigatorScene final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdNavigatorScene"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    std::vector<NavigatorSceneEv> m_navSceneEvs;
    Audio::SfxManager* m_sfxManager = nullptr;
};

} // namespace Vantor::Pretend
