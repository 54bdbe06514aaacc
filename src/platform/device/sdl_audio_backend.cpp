/*
 * Plays clips through SDL2_mixer, or passes every call to the simulated back end when no device
 * opened. Play converts a clip on first use, finds the channel reserved for the source and starts
 * its voice. Only Advance moves a voice's position, and IsPlaying and GetTime answer from that
 * position, not from the mixer.
 */
#include "platform/device/sdl_audio_backend.hpp"

#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"
#include "platform/device/quiet_sound_library.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <cstring>

namespace platform {

SdlAudioBackend::SdlAudioBackend(Log& log) : m_log(log) {
    // Lives until the constructor returns, so it covers both the start of SDL audio and the
    // opening of the device.
    const QuietSoundLibrary quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        m_log.Warning(std::string("no sound device, playing silently: ") + SDL_GetError());
        return;
    }
    Uint16 format = 0;
    // The device may run at another rate or channel count than requested; Chunk converts to these
    // real values.
    Mix_QuerySpec(&m_frequency, &format, &m_channels);
    m_open = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!m_open) {
        return;
    }
    // Playback stops before the chunks go, because a playing channel still reads their samples.
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : m_chunks) {
        Mix_FreeChunk(converted.chunk);
    }
    Mix_CloseAudio();
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    Converted& converted = m_chunks[&clip];
    // A failed conversion leaves the chunk null, so the next Play of that clip tries again.
    if (converted.chunk != nullptr) {
        return converted.chunk;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.GetChannels()), clip.GetFrequency(),
                          AUDIO_S16SYS, static_cast<Uint8>(m_channels), m_frequency) < 0) {
        m_log.Error("cannot convert the sound " + Quoted(clip.GetName()) + " for the sound device");
        return nullptr;
    }
    const auto data = clip.GetData();
    cvt.len = static_cast<int>(data.size_bytes());
    // SDL converts in place, so the buffer needs room for the growth: 16-bit mono at 22050 Hz
    // becomes four times as long in stereo at 44100 Hz.
    converted.bytes.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(converted.bytes.data(), data.data(), data.size_bytes());
    cvt.buf = converted.bytes.data();
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        return nullptr;
    }
    converted.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    // The mixer does not copy these samples: the chunk points into `bytes`, which must stay
    // unchanged for as long as the chunk exists.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    return converted.chunk;
}

int SdlAudioBackend::Channel(const AudioSource& source) {
    Voice& voice = m_voices[&source];
    if (voice.channel < 0) {
        // The lookup above has already added this voice, so the first source gets channel 0 and
        // the second channel 1. Voices are never erased, which keeps the numbers distinct.
        voice.channel = static_cast<int>(m_voices.size()) - 1;
        // An argument of -1 only asks for the count. With 8 channels, channel 8 raises it to 16.
        if (Mix_AllocateChannels(-1) <= voice.channel) {
            Mix_AllocateChannels(voice.channel + 8);
        }
    }
    return voice.channel;
}

void SdlAudioBackend::Play(AudioSource& source) {
    if (!m_open) {
        m_fallback.Play(source);
        return;
    }
    const auto& clip = source.GetClip();
    if (clip == nullptr) {
        return;
    }
    Mix_Chunk* chunk = Chunk(*clip);
    const int channel = Channel(source);
    if (chunk == nullptr) {
        return;
    }
    Mix_Volume(channel, static_cast<int>(std::lround(source.GetVolume() * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
    Voice& voice = m_voices[&source];
    voice.position = 0.0f;
    voice.length = clip->GetLength();
}

void SdlAudioBackend::Stop(AudioSource& source) {
    if (!m_open) {
        m_fallback.Stop(source);
        return;
    }
    if (auto it = m_voices.find(&source); it != m_voices.end()) {
        Mix_HaltChannel(it->second.channel);
        // No position is below a zero length, so IsPlaying turns false at once.
        it->second.length = 0.0f;
    }
}

void SdlAudioBackend::SetVolume(AudioSource& source) {
    if (!m_open) {
        m_fallback.SetVolume(source);
        return;
    }
    Mix_Volume(Channel(source), static_cast<int>(std::lround(source.GetVolume() * MIX_MAX_VOLUME)));
}

bool SdlAudioBackend::IsPlaying(const AudioSource& source) const {
    if (!m_open) {
        return m_fallback.IsPlaying(source);
    }
    const auto it = m_voices.find(&source);
    return it != m_voices.end() && it->second.position < it->second.length;
}

float SdlAudioBackend::GetTime(const AudioSource& source) const {
    if (!m_open) {
        return m_fallback.GetTime(source);
    }
    return IsPlaying(source) ? m_voices.at(&source).position : 0.0f;
}

// The play position follows the frame clock, as the simulated back end does, so both report the same; the
// channel keeps playing the real sound meanwhile.
void SdlAudioBackend::Advance(float dt) {
    if (!m_open) {
        m_fallback.Advance(dt);
        return;
    }
    for (auto& [source, voice] : m_voices) {
        if (voice.position < voice.length) {
            voice.position += dt;
        }
    }
}

} // namespace platform
