/*
 * Advances one audio source through delay, fade and repeated plays, one UpdateSound call at a
 * time. PlaySound only stores the request; the source starts in a later update, which waits out
 * the delay, moves the fade one step and then checks whether the clip has ended. ResetSound closes
 * the cycle by deactivating the node, which marks the sound as free.
 */
#include "audio/c_sound.hpp"

#include "platform/core/node.hpp"
#include "platform/media/audio.hpp"

#include <utility>

namespace Vantor::Audio {

namespace {

// Runs a one-shot callback after taking it out of its slot, so that the callback may set a new one.
void RunOnce(SoundCallback& slot) {
    if (!slot) {
        return;
    }
    // The local copy keeps the function alive while it runs, even if it calls ResetSound, which
    // clears the slot.
    const SoundCallback callback = std::exchange(slot, nullptr);
    callback();
}

} // namespace

// The playback methods use the source without a null check, so it must be set before the first of
// them is called.
void CSound::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_audioSource", m_audioSource);
}

void CSound::ResolveDefaultRefs() {
    // A sound whose scene data names no source drives the one on its own node.
    if (m_audioSource == nullptr) {
        m_audioSource = GetNode().GetComponent<platform::AudioSource>();
    }
}

void CSound::PlaySound(std::shared_ptr<platform::AudioClip> audioClip, int loopCount, bool isFadeInOnPlay,
                       float delay, float fadeSpeed, SoundCallback onStopCallback) {
    m_audioSource->SetClip(std::move(audioClip));
    m_delayTimer.emplace(delay);
    m_loopCount = loopCount;
    m_fadeSpeed = fadeSpeed;
    m_isFadeInOnPlay = isFadeInOnPlay;
    SetFadeInOnPlay();
    if (onStopCallback) {
        m_onStopCallback = std::move(onStopCallback);
    }
}

void CSound::UpdateSound(float dt) {
    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) {
            return;
        }
        m_delayTimer.reset();
    }

    const float volume = m_audioSource->GetVolume();
    switch (m_fadeState) {
    case AudioFadeType::IN:
        // Not clipped: the step that first finds the maximum reached ends the fade.
        if (volume < m_maxVolume) {
            m_audioSource->SetVolume(volume + m_fadeSpeed * dt);
        } else {
            m_fadeState = AudioFadeType::NONE;
        }
        break;
    case AudioFadeType::OUT:
        if (volume > 0.0f) {
            m_audioSource->SetVolume(volume - m_fadeSpeed * dt);
        } else {
            // Cleared before the callback, which may start a play that fades in; clearing it
            // afterwards would wipe out that new fade.
            m_fadeState = AudioFadeType::NONE;
            RunOnce(m_onDoneFadeOutCallback);
        }
        break;
    case AudioFadeType::NONE:
        break;
    }

    if (m_audioSource->IsPlaying()) {
        return;
    }
    // A count of 2 starts the clip and leaves 1, starts it again at the next end and leaves 0, and
    // at the end after that falls through to the release.
    if (m_loopCount > 0) {
        --m_loopCount;
        ReplaySound();
    } else if (m_loopCount == 0) {
        // Runs before the reset, which would drop the callback unrun and also undoes anything the
        // callback starts on this same sound.
        RunOnce(m_onStopCallback);
        ResetSound();
    } else if (m_fadeState != AudioFadeType::OUT) {
        // Endless; a fade-out under way ends the sound instead.
        ReplaySound();
    }
}

void CSound::ResetSound() {
    m_audioSource->Stop();
    m_audioSource->SetClip(nullptr);
    m_isFadeInOnPlay = false;
    // A play without fade-in keeps the volume it finds, so a faded sound must not be handed back
    // silent.
    m_audioSource->SetVolume(m_maxVolume);
    m_loopCount = 0;
    m_fadeState = AudioFadeType::NONE;
    m_onDoneFadeOutCallback = nullptr;
    m_onStopCallback = nullptr;
    GetNode().SetActive(false);
}

void CSound::ReplaySound() {
    m_audioSource->Play();
    // Repeated at each start, so every play of a looping sound fades in from silence again.
    SetFadeInOnPlay();
}

void CSound::SetFadeInOnPlay() {
    if (m_isFadeInOnPlay) {
        m_audioSource->SetVolume(0.0f);
        m_fadeState = AudioFadeType::IN;
    }
}

// Reaching silence does not stop the source; the callback has to reset the sound or start
// something else.
void CSound::StopFadeSound(float fadeSpeed, SoundCallback onFadeOutCallback) {
    m_fadeSpeed = fadeSpeed;
    m_fadeState = AudioFadeType::OUT;
    m_onDoneFadeOutCallback = std::move(onFadeOutCallback);
}

// Leaves a callback stored by StopFadeSound in place.
void CSound::FadeSound(AudioFadeType fadeType, float fadeSpeed) {
    m_fadeState = fadeType;
    m_fadeSpeed = fadeSpeed;
}

float CSound::GetVolume() const {
    return m_audioSource->GetVolume();
}

void CSound::SetVolume(float volume) {
    m_maxVolume = volume;
    m_audioSource->SetVolume(volume);
}

bool CSound::IsPlaying() const {
    return m_audioSource->IsPlaying();
}

const std::string& CSound::GetAudioName() const {
    static const std::string kNoClip;
    const auto& clip = m_audioSource->GetClip();
    return clip ? clip->GetName() : kNoClip;
}

} // namespace Vantor::Audio
