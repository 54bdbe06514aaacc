#pragma once

#include "audio/audio_fade_type.hpp"
#include "core/timer.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

namespace Vantor::Audio {

using SoundCallback = std::function<void()>;

// One sound of a pool or of the music manager: drives one audio source and adds a start delay, fades, loop
// counting and completion callbacks. The sound is free exactly while its node is inactive; a reset
// deactivates the node and whoever hands the sound out activates it again.
class CSound final : public platform::Component {
public:
    std::string_view TypeName() const override { return "CSound"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void ResolveDefaultRefs() override;

    // Prepares a play; the clip starts in the first update after the delay. A loop count of n > 0 gives n
    // plays, 0 releases the sound without playing, negative plays until stopped. Without a stop callback an
    // earlier one stays.
    void PlaySound(std::shared_ptr<platform::AudioClip> audioClip, int loopCount, bool isFadeInOnPlay,
                   float delay = 0.0f, float fadeSpeed = 1.0f, SoundCallback onStopCallback = {});
    void UpdateSound(float dt);

    // Stops, drops the clip, the callbacks (unrun) and the fade, restores the maximum volume and frees the
    // sound.
    void ResetSound();
    void StopSoundImmediate() { ResetSound(); }
    void ReplaySound();
    // Starts silent and fading in when the play asked for it.
    void SetFadeInOnPlay();

    // Fades out at fadeSpeed; the callback (replacing any earlier one) runs once silence is reached.
    void StopFadeSound(float fadeSpeed, SoundCallback onFadeOutCallback = {});
    void FadeSound(AudioFadeType fadeType, float fadeSpeed);

    // The source's current volume.
    float GetVolume() const;
    // Becomes the maximum volume and the source's volume at once.
    void SetVolume(float volume);
    float GetMaxVolume() const { return m_maxVolume; }

    bool IsPlaying() const;
    // The clip's name; empty without a clip.
    const std::string& GetAudioName() const;

    AudioFadeType GetFadeState() const { return m_fadeState; }
    int GetLoopCount() const { return m_loopCount; }
    platform::AudioSource* GetAudioSource() const { return m_audioSource; }
    void SetAudioSource(platform::AudioSource* source) { m_audioSource = source; }

private:
    platform::AudioSource* m_audioSource = nullptr;
    std::optional<Chrono::Timer> m_delayTimer;
    int m_loopCount = 0;
    float m_fadeSpeed = 0.0f;
    AudioFadeType m_fadeState = AudioFadeType::NONE;
    float m_maxVolume = 0.0f;
    bool m_isFadeInOnPlay = false;
    SoundCallback m_onDoneFadeOutCallback;
    SoundCallback m_onStopCallback;
};

} // namespace Vantor::Audio
