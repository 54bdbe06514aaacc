/*
 * Turns matching events into scene changes. The first matching entry decides: its sounds play,
 * some targets also request an interstitial, and the game controller is then told which scene to
 * go to. InitActive looks up the sound manager once and keeps the pointer for later events.
 */
#include "pretend/behaviours/navigation/ptd_navigator_scene.hpp"

#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/ads/ad_placement.hpp"
#include "pretend/core/scene/i_game_controller.hpp"

namespace Vantor::Pretend {

namespace {
// Scene names are compared exactly here: an interstitial fits only on the way back to play.
bool ShowsInterstitial(std::string_view sceneId) {
    return sceneId == "LevelSelect" || sceneId == "Game";
}
} // namespace

void PtdNavigatorScene::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_navSceneEvs", m_navSceneEvs);
}

void PtdNavigatorScene::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    // Without an engine or an audio system m_sfxManager stays null, and scene changes go ahead in
    // silence.
    if (Core::VantorEngine* engine = sceneStarter.GetEngine()) {
        if (auto* audio = engine->GetSystem<Audio::AudioSystem>()) {
            m_sfxManager = audio->GetManager<Audio::SfxManager>();
        }
    }
}

bool PtdNavigatorScene::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (const NavigatorSceneEv& nav : m_navSceneEvs) {
        if (!nav.Matches(ev, scope)) {
            continue;
        }
        if (!nav.m_sfxs.empty() && m_sfxManager != nullptr) {
            m_sfxManager->PlaySound(nav.m_sfxs);
        }
        if (ShowsInterstitial(nav.m_sceneId)) {
            Monetization::RequestInterstitial(*this);
        }
        // Called straight after the request; nothing in this method waits for an interstitial to
        // finish.
        GetGameController()->ToScene(nav.m_sceneId);
        return true;
    }
    return false;
}

} // namespace Vantor::Pretend
