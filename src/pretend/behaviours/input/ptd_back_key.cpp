/*
 * Polls the Escape key in every update and answers a key-down with sounds and one event. All the
 * conditions sit in a single early return, so a press that comes while one of them fails is
 * dropped and not kept for later.
 */
#include "pretend/behaviours/input/ptd_back_key.hpp"

#include "audio/sfx_manager.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "platform/core/fields.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "pretend/core/scene/engine_services.hpp"

namespace Vantor::Pretend {

void PtdBackKey::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_onBackEv", m_onBackEv);
    platform::Field(v, "m_sfxs", m_sfxs);
}

void PtdBackKey::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_sfxManager = FindSfxManager(sceneStarter);
}

void PtdBackKey::UpdateComponent(float dt) {
    (void)dt;
    // The runtime is tested before its input is read, so the order of these conditions matters.
    if (!GetIsActive() || GetRuntime() == nullptr ||
        !GetRuntime()->GetInput().GetKeyDown(platform::Key::Escape) || RateGameSystem::PopupTakesBackKey()) {
        return;
    }
    // Without a sound manager the press is silent, but the event still goes out.
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(m_sfxs);
    }
    BroadcastEvent(m_onBackEv);
}

} // namespace Vantor::Pretend
