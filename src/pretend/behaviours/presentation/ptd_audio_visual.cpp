/*
 * Answers a matching event by starting or stopping one tween of the owner and playing sounds
 * alongside it. The id of a started tween goes into the owner's saved data, and OnLoaded uses it
 * to bring back that tween's final look.
 */
#include "pretend/behaviours/presentation/ptd_audio_visual.hpp"

#include "audio/sfx_manager.hpp"
#include "pretend/behaviours/presentation/tween_group.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/engine_services.hpp"

namespace Vantor::Pretend {

void PtdAudioVisual::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_audioVisualEvs", m_audioVisualEvs);
    platform::Field(v, "m_onStartTweenIds", m_onStartTweenIds);
}

void PtdAudioVisual::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_sfxManager = FindSfxManager(sceneStarter);
    if (!m_onStartTweenIds.empty()) {
        GetOwner()->GetTweener().PlayExistingTween(m_onStartTweenIds);
    }
}

bool PtdAudioVisual::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const AudioVisualEv* audioVisualEv = FirstMatch(m_audioVisualEvs, ev, scope);
    if (audioVisualEv == nullptr) {
        return false;
    }
    PlayAudioVisual(*audioVisualEv);
    return true;
}

void PtdAudioVisual::PlayAudioVisual(const AudioVisualEv& ev) {
    std::vector<std::string> names;
    const std::string& tweenId = ev.m_tween.m_tweenId;
    if (!tweenId.empty()) {
        // A stop reports done here, and names stays empty, so the group call below starts nothing
        // and sends no second report.
        if (ev.m_tween.m_shouldStop) {
            GetOwner()->GetTweener().StopTween(tweenId);
            BroadcastEvent(ev.m_onDoneTweenEv);
        } else {
            names.push_back(tweenId);
            // Saved at the start, not at the finish, so a visit that ends halfway through the
            // tween still reloads to its end state.
            GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_saveKey), tweenId));
        }
    }
    PlayTweenGroup(*this, names, ev.m_onDoneTweenEv);
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(ev.m_sfxs);
    }
}

void PtdAudioVisual::OnLoaded() {
    PtdComponentActive::OnLoaded();
    std::string tweenId;
    // Nothing saved means no tween was ever started here, so the object keeps the look it already
    // has.
    if (!GetOwner()->GetObjectData().TryGetString(KeyOf(m_saveKey), tweenId) || tweenId.empty()) {
        return;
    }
    Tween::CTweenChainer& tweener = GetOwner()->GetTweener();
    // Started directly rather than through PlayAudioVisual, so a reload plays no sounds and sends
    // no done event.
    tweener.PlayExistingTween({tweenId});
    // Only the saved tween jumps to its end: the owner's other tweens (an idle loop) keep running.
    for (Tween::ITween* tween : tweener.GetExistingTweens(tweenId)) {
        tween->FastForward();
    }
}

} // namespace Vantor::Pretend
