#pragma once

#include "audio/audio_manager.hpp"
#include "audio/c_sound.hpp"
#include "audio/clip_library.hpp"
#include "audio/sfx_data.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Audio {

// Plays named clips on a fixed pool of sounds, music included: the two music clip names decide which
// sounds the music volume reaches and which the effects volume does.
class SfxManager final : public platform::Component, public IAudioManager {
public:
    std::string_view TypeName() const override { return "SfxManager"; }
    void VisitFields(platform::FieldVisitor& v) override;

    // Loads the clips under m_path (subfolders included) and frees every pooled sound.
    void InitAudioManager() override;
    void OnChangeScene(int idx) override { (void)idx; }
    // Every pooled sound, idle ones included, in pool order.
    void UpdateAudio(float dt) override;

    // Nothing for an unregistered name or when every pooled sound is busy. Fades in at 0.5 per second
    // when asked to; the sound keeps the maximum volume it last received.
    void PlaySound(std::string_view audioClipName, int loopCount = 1, float delay = 0.0f, bool isFade = false,
                   SoundCallback onStopCallback = {});
    void PlaySound(const SfxData& sfxData);
    void PlaySound(std::span<const SfxData> sfxData);

    // Every sound holding that clip, playing or not: with isFade it fades out at `delay` volume units per
    // second and is then freed, otherwise it is freed at once.
    void StopAudioByName(std::string_view audioClipName, bool isFade = false, float delay = 1.0f);
    void StopAllAudio();
    // A sound of that name is audible now; one still waiting out its delay is not.
    bool IsSoundPlaying(std::string_view audioClipName) const;
    // The first free pooled sound, now taken; null when every sound is busy.
    CSound* GetAvailableSound();

    // The effects volume, written to every sound that holds no music clip now.
    float GetVolume() const override { return m_volume; }
    void SetVolume(float volume) override;
    // The music volume, written to every sound that holds one of the two music clips now.
    float GetBGMVolume() const { return m_BGMVolume; }
    void SetBGMVolume(float volume);
    void SetBGMName(std::string menuBGM, std::string gameBGM);
    const std::string& GetMenuBGM() const { return m_menuBGM; }
    const std::string& GetGameBGM() const { return m_gameBGM; }

    std::vector<CSound*>& GetSources() { return m_sources; }
    void SetPath(std::string path) { m_path = std::move(path); }

private:
    bool IsMusic(const CSound& sound) const;

    std::vector<CSound*> m_sources;
    std::string m_path;
    ClipLibrary m_audioClips;
    float m_volume = 1.0f;
    float m_BGMVolume = 1.0f;
    std::string m_menuBGM;
    std::string m_gameBGM;
};

} // namespace Vantor::Audio
