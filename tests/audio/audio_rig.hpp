#pragma once

#include "audio/c_sound.hpp"
#include "audio/sfx_manager.hpp"
#include "platform/media/audio.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantor::Audio::Testing {

// Clip lengths of the generated resources; with frames of 0.1 s every effect plays for three frames.
constexpr float kEffectLength = 0.25f;
constexpr float kMusicLength = 1.05f;
constexpr float kFrame = 0.1f;

// Writes a silent 16-bit mono WAV of the given length at 100 samples per second.
void WriteWav(const std::filesystem::path& path, float seconds);

// Assets with effects "pop" and "bell" under audio/sfx, music "bg_kids_menu" and "bg_kids_gameplay" under
// audio/bgm, and "hiss.wav" under audio/sfx, a file that is no WAV.
void WriteClips(const std::filesystem::path& assetsDir);

// The simulated back end, counting how often each source was started.
class CountingBackend final : public platform::AudioBackend {
public:
    void Play(platform::AudioSource& source) override;
    void Stop(platform::AudioSource& source) override { m_inner.Stop(source); }
    void SetVolume(platform::AudioSource& source) override { m_inner.SetVolume(source); }
    bool IsPlaying(const platform::AudioSource& source) const override { return m_inner.IsPlaying(source); }
    float GetTime(const platform::AudioSource& source) const override { return m_inner.GetTime(source); }
    void Advance(float dt) override { m_inner.Advance(dt); }

    int GetPlays(const platform::AudioSource& source) const;

private:
    platform::SimulatedAudioBackend m_inner;
    std::map<const platform::AudioSource*, int> m_plays;
};

// A runtime with the generated clips and a node tree of sounds, each with its own audio source.
class AudioRig {
public:
    AudioRig();

    platform::Runtime& Runtime() { return m_runtime.Get(); }
    // A new sound node (with its source) under parent.
    CSound& MakeSound(platform::Node& parent, const std::string& name);
    int GetPlays(const CSound& sound) const;
    // One frame as the runtime orders it: the back end moves on, then the managers update.
    void Advance(float dt);

private:
    testsupport::TempDir m_assets;
    testsupport::TestRuntime m_runtime;
    CountingBackend* m_backend;
};

// An effects manager with a pool of sounds over the whole audio folder (effects and music), initialised and
// updated once, so that every sound holds its maximum volume (0 until a volume write).
class SfxRig : public AudioRig {
public:
    explicit SfxRig(int poolSize = 3);

    SfxManager& Sfx() { return *m_sfx; }
    CSound& Sound(std::size_t index) { return *m_sfx->GetSources()[index]; }
    // One frame: the back end, then the manager.
    void Frame(float dt = kFrame);
    void Frames(int count, float dt = kFrame);
    // Names the two music clips and turns music and effects fully up.
    void SetFullVolume();
    // "name" per sound in pool order, "-" for a free one.
    std::string Pool();

private:
    SfxManager* m_sfx;
};

} // namespace Vantor::Audio::Testing
