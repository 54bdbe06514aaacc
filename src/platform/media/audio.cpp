/*
 * Decodes 16-bit PCM WAV data into clips and tracks which sources are playing them. LoadWav reads
 * a whole file and hands its bytes to DecodeWav, which walks the chunks and builds the clip. An
 * AudioSource forwards play, stop and volume calls to the runtime's back end, and falls back on
 * its own flag when it has no runtime. The simulated back end keeps one voice per playing source,
 * keyed by the source's address, and Advance drops a voice once its clip's length has passed.
 */
#include "platform/media/audio.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/quoted.hpp"
#include "platform/scene/runtime.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Assembles the value byte by byte, lowest first, so neither host byte order nor alignment
// matters: 44 AC 00 00 (hex) gives 44100.
std::uint32_t Read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct WavFormat {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

} // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : m_name(std::move(name)), m_channels(channels), m_frequency(frequency), m_samples(std::move(samples)) {}

// Whole frames only: 88200 stereo samples make 44100 frames, which at 44100 Hz last one second.
int AudioClip::GetSampleCount() const {
    return m_channels > 0 ? static_cast<int>(m_samples.size() / static_cast<std::size_t>(m_channels)) : 0;
}

float AudioClip::GetLength() const {
    return m_frequency > 0 ? static_cast<float>(GetSampleCount()) / static_cast<float>(m_frequency) : 0.0f;
}

Result<std::shared_ptr<AudioClip>> AudioClip::DecodeWav(std::span<const std::uint8_t> bytes,
                                                        std::string name) {
    const auto fail = [&name](std::string_view what) {
        return Error{"WAV " + Quoted(name) + ": " + std::string(what)};
    };
    if (bytes.size() < 12 || !std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") ||
        !std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE")) {
        return fail("not a RIFF WAVE file");
    }
    // All zero until a format chunk is read; the checks on the data chunk rely on that.
    WavFormat format;
    std::size_t at = 12;
    // Each chunk is a four-byte tag, a four-byte size and the payload, so payload offsets below
    // start at chunk + 8. Chunks with other tags are skipped.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = Read32(chunk + 4);
        const std::size_t available = bytes.size() - at - 8;
        if (std::equal(chunk, chunk + 4, "fmt ")) {
            if (size < 16 || size > available) {
                return fail("broken format chunk");
            }
            format = {Read16(chunk + 8), Read16(chunk + 10), Read32(chunk + 12), Read16(chunk + 22)};
            // The sub-format sits 24 bytes into the payload, so reading its first two bytes needs
            // a size of at least 26.
            if (format.format == kFormatExtensible && size >= 26) {
                format.format = Read16(chunk + 32); // the sub-format's first two bytes name the encoding
            }
        } else if (std::equal(chunk, chunk + 4, "data")) {
            if (format.format != kFormatPcm || format.bits != 16) {
                return fail(format.channels == 0 ? "data before the format chunk"
                                                 : "only 16-bit PCM is supported");
            }
            if (format.channels == 0 || format.rate == 0) {
                return fail("no channels or no sample rate");
            }
            // Checked before the vector is allocated, so a false size cannot ask for more memory
            // than the input justifies.
            if (size > available) {
                return fail("sample data is truncated");
            }
            // Stereo frames take 4 bytes, so 10 bytes of data are refused. The channel count is
            // known to be nonzero here.
            const std::size_t frameBytes = std::size_t{2} * format.channels;
            if (size % frameBytes != 0) {
                return fail("sample data does not end on a whole frame");
            }
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<std::int16_t>(Read16(chunk + 8 + i * 2));
            }
            return std::make_shared<AudioClip>(std::move(name), format.channels,
                                               static_cast<int>(format.rate), std::move(samples));
        }
        // A 5-byte payload advances by 8 + 5 + 1 = 14. A size reaching past the end finishes the
        // loop, and the "no sample data" error follows.
        at += 8 + size + (size & 1u); // chunks are padded to an even length
    }
    return fail("no sample data");
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Error{"WAV " + Quoted(path.string()) + ": cannot open the file"};
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return DecodeWav(bytes, path.stem().string());
}

void SimulatedAudioBackend::Play(AudioSource& source) {
    if (!source.GetClip()) {
        m_voices.erase(&source);
        return;
    }
    // Overwrites an existing voice, which is what restarts a source that is already playing.
    m_voices[&source] = {0.0f, source.GetClip()->GetLength()};
}

void SimulatedAudioBackend::Stop(AudioSource& source) {
    m_voices.erase(&source);
}

void SimulatedAudioBackend::SetVolume(AudioSource&) {}

bool SimulatedAudioBackend::IsPlaying(const AudioSource& source) const {
    return m_voices.contains(&source);
}

float SimulatedAudioBackend::GetTime(const AudioSource& source) const {
    const auto found = m_voices.find(&source);
    return found != m_voices.end() ? found->second.position : 0.0f;
}

void SimulatedAudioBackend::Advance(float dt) {
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        it->second.position += dt;
        // Erasing returns the next iterator, so the loop stays valid. With a length of 1.0 and
        // steps of 0.4, the voice goes on the third call; an empty clip goes on the first.
        it = it->second.position >= it->second.length ? m_voices.erase(it) : std::next(it);
    }
}

void AudioSource::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "clip", m_clip);
    Field(visitor, "volume", m_volume);
}

void AudioSource::OnDisable() {
    Stop();
}

AudioBackend* AudioSource::Backend() const {
    Runtime* runtime = GetRuntime();
    return runtime != nullptr ? &runtime->GetAudio() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) {
        return;
    }
    // Setting the same clip again returned above and leaves playback running; a different one
    // stops the old clip before it is replaced.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play() {
    // A source that is switched off, or has nothing to play, stays silent.
    if (!m_clip || !IsActiveAndEnabled()) {
        return;
    }
    if (AudioBackend* backend = Backend()) {
        backend->Play(*this);
    } else {
        // Without a back end nothing advances time, so the flag stays set until Stop.
        m_playing = true;
    }
}

void AudioSource::Stop() {
    if (AudioBackend* backend = Backend()) {
        backend->Stop(*this);
    } else {
        m_playing = false;
    }
}

bool AudioSource::IsPlaying() const {
    const AudioBackend* backend = Backend();
    return backend != nullptr ? backend->IsPlaying(*this) : m_playing;
}

void AudioSource::SetVolume(float volume) {
    // Stored first, because the back end is passed only the source and has to read the volume from
    // it.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* backend = Backend()) {
        backend->SetVolume(*this);
    }
}

float AudioSource::GetTime() const {
    const AudioBackend* backend = Backend();
    return backend != nullptr ? backend->GetTime(*this) : 0.0f;
}

} // namespace platform
