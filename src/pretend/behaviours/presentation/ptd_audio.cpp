/*
 * Turns a matching event into sounds: InitActive looks up the sound manager once, and
 * OnActiveEvent hands it the sounds of the matching filter.
 */
#include "pretend/behaviours/presentation/ptd_audio.hpp"

#include "audio/sfx_manager.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/scene/engine_services.hpp"

namespace Vantor::Pretend {

void PtdAudio::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_audioEvs", m_audioEvs);
}

void PtdAudio::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_sfxManager = FindSfxManager(sceneStarter);
}

bool PtdAudio::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const AudioEv* audioEv = FirstMatch(m_audioEvs, ev, scope);
    if (audioEv == nullptr) {
        return false;
    }
    // Without a manager the event still counts as handled; only the sound is left out.
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(audioEv->m_sfxs);
    }
    return true;
}

} // namespace Vantor::Pretend
