/*
 * Serves effect requests from a fixed pool of sounds. A request finds its clip by name, takes the
 * first sound whose node is inactive and passes the play on to it; UpdateAudio then has to run
 * regularly, because it starts, fades and frees the sounds. InitAudioManager comes first, as it
 * loads the clips and frees the pool.
 */
#include "audio/sfx_manager.hpp"

#include "platform/core/node.hpp"

#include <algorithm>

namespace Vantor::Audio {

namespace {

// Effects started through the manager fade in at this rate, when they fade at all.
constexpr float kFadeInSpeed = 0.5f;

} // namespace

void SfxManager::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_sources", m_sources);
    platform::Field(v, "m_path", m_path);
}

void SfxManager::InitAudioManager() {
    m_audioClips.Load(*GetRuntime(), m_path);
    for (CSound* sound : m_sources) {
        sound->GetNode().SetActive(false);
    }
}

// Sound callbacks run inside this loop, so they must not add or remove entries of m_sources.
void SfxManager::UpdateAudio(float dt) {
    for (CSound* sound : m_sources) {
        sound->UpdateSound(dt);
    }
}

void SfxManager::PlaySound(std::string_view audioClipName, int loopCount, float delay, bool isFade,
                           SoundCallback onStopCallback) {
    // Looked up before a sound is taken, because GetAvailableSound already marks its result as
    // busy.
    const auto* clip = m_audioClips.Find(audioClipName);
    if (clip == nullptr) {
        return;
    }
    if (CSound* sound = GetAvailableSound()) {
        sound->PlaySound(*clip, loopCount, isFade, delay, kFadeInSpeed, std::move(onStopCallback));
    }
}

void SfxManager::PlaySound(const SfxData& sfxData) {
    if (sfxData.m_sfxName.empty()) {
        return;
    }
    if (sfxData.m_shouldStop) {
        // Wins over m_shouldUnique and the play settings; the 1.0f has no effect without a fade.
        StopAudioByName(sfxData.m_sfxName, false, 1.0f);
        return;
    }
    if (sfxData.m_shouldUnique && IsSoundPlaying(sfxData.m_sfxName)) {
        return;
    }
    // The record counts repeats after the first play; the sound counts plays.
    const int plays = sfxData.m_loopCount < 0 ? -1 : sfxData.m_loopCount + 1;
    // A record count of 2 becomes 3 plays and the default 0 becomes 1; passed on unchanged, 0
    // would release the sound unplayed.
    PlaySound(sfxData.m_sfxName, plays, sfxData.m_delay, sfxData.m_isFadeOnPlay);
}

// Handled in order, so a stop entry frees its sounds before a later entry looks for one.
void SfxManager::PlaySound(std::span<const SfxData> sfxData) {
    for (const SfxData& data : sfxData) {
        PlaySound(data);
    }
}

void SfxManager::StopAudioByName(std::string_view audioClipName, bool isFade, float delay) {
    // Freeing one sound never changes another's clip, so the matches can be handled as they are found.
    for (CSound* sound : m_sources) {
        if (sound->GetAudioName() != audioClipName) {
            continue;
        }
        if (isFade) {
            // The sound stays taken until the callback frees it; if its last play ends first,
            // UpdateSound frees it and the callback is dropped.
            sound->StopFadeSound(delay, [sound] { sound->ResetSound(); });
        } else {
            sound->ResetSound();
        }
    }
}

// Stop callbacks are not run, since ResetSound clears them.
void SfxManager::StopAllAudio() {
    for (CSound* sound : m_sources) {
        sound->ResetSound();
    }
}

bool SfxManager::IsSoundPlaying(std::string_view audioClipName) const {
    return std::any_of(m_sources.begin(), m_sources.end(), [audioClipName](const CSound* sound) {
        return sound->IsPlaying() && sound->GetAudioName() == audioClipName;
    });
}

// The caller must start a play before the next UpdateAudio, which otherwise finds nothing to play
// and frees the sound again.
CSound* SfxManager::GetAvailableSound() {
    for (CSound* sound : m_sources) {
        if (!sound->GetNode().IsActiveSelf()) {
            sound->GetNode().SetActive(true);
            return sound;
        }
    }
    return nullptr;
}

bool SfxManager::IsMusic(const CSound& sound) const {
    const std::string& name = sound.GetAudioName();
    return name == m_gameBGM || name == m_menuBGM;
}

void SfxManager::SetVolume(float volume) {
    m_volume = volume;
    for (CSound* sound : m_sources) {
        if (!IsMusic(*sound)) {
            sound->SetVolume(m_volume);
        }
    }
}

void SfxManager::SetBGMVolume(float volume) {
    m_BGMVolume = volume;
    for (CSound* sound : m_sources) {
        if (IsMusic(*sound)) {
            sound->SetVolume(m_BGMVolume);
        }
    }
}

// Changes no volume by itself; sounds already playing keep theirs until the next volume call.
void SfxManager::SetBGMName(std::string menuBGM, std::string gameBGM) {
    m_menuBGM = std::move(menuBGM);
    m_gameBGM = std::move(gameBGM);
}

} // namespace Vantor::Audio
