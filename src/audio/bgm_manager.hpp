#pragma once

#include "audio/audio_fade_type.hpp"
#include "audio/audio_manager.hpp"
#include "audio/bgm_level_data.hpp"
#include "audio/clip_library.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Vantor::Audio {

class CSound;

// Plays the playlist of the loaded scene on one sound: the tracks follow each other and start over after
// the last; a scene without a playlist leaves the music that plays.
class BgmManager final : public platform::Component, public IAudioManager {
public:
    std::string_view TypeName() const override { return "BgmManager"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitAudioManager() override;
    void OnChangeScene(int level) override;
    void UpdateAudio(float dt) override;

    // Fades a playing track out at 1 per second before the new one starts; nothing for an unregistered
    // track or without a source sound.
    void Play(const BgmLevelData& bgmData);
    void Fade(AudioFadeType fadeType, float fadeSpeed = 1.0f);
    // Silent until a scene change selects another playlist.
    void Stop();

    float GetVolume() const override;
    void SetVolume(float volume) override;

    void SetSourceSound(CSound* sound) { m_sourceSound = sound; }
    std::vector<BgmLevelsData>& GetBgms() { return m_bgms; }
    void SetPath(std::string path) { m_path = std::move(path); }
    int GetBgmIndex() const { return m_bgmIndex; }
    int GetBgmCount() const { return m_bgmCount; }

private:
    void Start(const BgmLevelData& bgmData);
    // The entry that waited for the playing track to fade out, at the source's maximum volume.
    void StartPending();
    // The active playlist; null before the first scene with one.
    const std::vector<BgmLevelData>* ActivePlaylist() const;

    CSound* m_sourceSound = nullptr;
    std::vector<BgmLevelsData> m_bgms;
    std::string m_path;
    ClipLibrary m_audioClips;
    int m_bgmIndex = -1;
    int m_bgmCount = 0;
    bool m_isMute = false;
    // The entry to start once the playing track has faded out; kept here rather than only in the fade's
    // callback, which is dropped when the track ends during the fade.
    std::optional<BgmLevelData> m_pending;
};

} // namespace Vantor::Audio
