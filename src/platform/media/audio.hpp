#pragma once

#include "platform/core/component.hpp"
#include "platform/core/result.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// A sound loaded into memory: 16-bit PCM, channels interleaved.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    // Reads a PCM 16-bit WAV file; the clip is named after the file without its extension.
    static Result<std::shared_ptr<AudioClip>> LoadWav(const std::filesystem::path& path);
    static Result<std::shared_ptr<AudioClip>> DecodeWav(std::span<const std::uint8_t> bytes,
                                                        std::string name);

    const std::string& GetName() const { return m_name; }
    int GetChannels() const { return m_channels; }
    int GetFrequency() const { return m_frequency; }
    // Sample frames (one sample per channel each).
    int GetSampleCount() const;
    std::span<const std::int16_t> GetData() const { return m_samples; }
    // Seconds.
    float GetLength() const;

private:
    std::string m_name;
    int m_channels;
    int m_frequency;
    std::vector<std::int16_t> m_samples;
};

class AudioSource;

// Plays audio sources. The runtime owns one and calls Advance every frame; it must outlive the sources.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the source's clip from the beginning at the source's volume (restarts a playing one).
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    // Applies the source's current volume.
    virtual void SetVolume(AudioSource& source) = 0;
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    // Seconds into the clip; 0 when not playing.
    virtual float GetTime(const AudioSource& source) const = 0;
    virtual void Advance(float dt) = 0;
};

// Plays nothing aloud: keeps the play position of each playing source and moves it on with the frame
// clock, so a clip stops playing once its length has passed.
class SimulatedAudioBackend final : public AudioBackend {
public:
    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void SetVolume(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    float GetTime(const AudioSource& source) const override;
    void Advance(float dt) override;

private:
    struct Voice {
        float position = 0.0f;
        float length = 0.0f;
    };
    std::unordered_map<const AudioSource*, Voice> m_voices;
};

// One sound of a node: a clip, its volume and whether it plays. Playback goes through the runtime's audio
// back end; a source outside a runtime only keeps its own state. Disabling the source stops it.
class AudioSource : public Component {
public:
    std::string_view TypeName() const override { return "AudioSource"; }
    void VisitFields(FieldVisitor& visitor) override;
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    void Play();
    void Stop();
    bool IsPlaying() const;
    float GetVolume() const { return m_volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float GetTime() const;

private:
    AudioBackend* Backend() const;

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_playing = false; // only without a back end
};

} // namespace platform
