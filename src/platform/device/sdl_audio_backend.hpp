#pragma once

#include "platform/media/audio.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace platform {

class Log;

// Real sound through SDL2_mixer: one mixer channel per audio source, clips converted once to the device's
// format. When no sound device opens, it says so and behaves like the simulated back end.
class SdlAudioBackend final : public AudioBackend {
public:
    explicit SdlAudioBackend(Log& log);
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    bool IsOpen() const { return m_open; }

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void SetVolume(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    float GetTime(const AudioSource& source) const override;
    void Advance(float dt) override;

private:
    struct Converted {
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        float position = 0.0f;
        float length = 0.0f;
    };

    Mix_Chunk* Chunk(const AudioClip& clip);
    int Channel(const AudioSource& source);

    Log& m_log;
    bool m_open = false;
    int m_frequency = 44100;
    int m_channels = 2;
    std::unordered_map<const AudioClip*, Converted> m_chunks;
    std::unordered_map<const AudioSource*, Voice> m_voices;
    SimulatedAudioBackend m_fallback;
};

} // namespace platform
