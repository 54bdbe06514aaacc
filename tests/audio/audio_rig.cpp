/*
 * Sets up audio tests with generated clips on disk, a back end that counts plays and sound nodes
 * in a runtime. AudioRig writes the clips and installs the back end; SfxRig then fills a manager's
 * pool and initialises it. In each frame the back end advances before the manager updates, so the
 * manager sees which sounds have just ended.
 */
#include "audio_rig.hpp"

#include "platform/core/node.hpp"

#include <cstdint>
#include <fstream>

namespace Vantor::Audio::Testing {

namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    // WAV numbers are little-endian; shifting puts the low byte first whatever the host's byte
    // order.
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(bytes, 2);
}

} // namespace

void WriteWav(const std::filesystem::path& path, float seconds) {
    constexpr std::uint32_t kRate = 100;
    // Adding 0.5 rounds to the nearest frame: 0.25 s gives 25 and 1.05 s gives 105.
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(kRate) + 0.5f);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 of the 44 header bytes plus two per
    // frame, so 86 for 25 frames.
    Put32(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, kRate);
    // Bytes per second, followed by bytes per frame and bits per sample; all three must agree with
    // 16-bit mono.
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        Put16(out, 0);
    }
}

void WriteClips(const std::filesystem::path& assetsDir) {
    const std::filesystem::path audio = assetsDir / "resources" / "audio";
    WriteWav(audio / "sfx" / "pop.wav", kEffectLength);
    WriteWav(audio / "sfx" / "bell.wav", kEffectLength);
    WriteWav(audio / "bgm" / "bg_kids_menu.wav", kMusicLength);
    WriteWav(audio / "bgm" / "bg_kids_gameplay.wav", kMusicLength);
    // Has to follow the WAV files, since opening a stream does not create the folder.
    std::ofstream(audio / "sfx" / "hiss.wav") << "not a sound";
}

void CountingBackend::Play(platform::AudioSource& source) {
    ++m_plays[&source];
    m_inner.Play(source);
}

int CountingBackend::GetPlays(const platform::AudioSource& source) const {
    const auto found = m_plays.find(&source);
    // A source that was never played has no entry and counts as 0.
    return found != m_plays.end() ? found->second : 0;
}

// The comma expression writes the clips before the runtime is built on their folder. It relies on
// m_assets being declared before m_runtime.
AudioRig::AudioRig() : m_runtime((WriteClips(m_assets.Path()), m_assets.Path())) {
    auto backend = std::make_unique<CountingBackend>();
    // The pointer is taken before the move, which empties backend.
    m_backend = backend.get();
    m_runtime->SetAudioBackend(std::move(backend));
}

CSound& AudioRig::MakeSound(platform::Node& parent, const std::string& name) {
    platform::Node& node = parent.CreateChild(name);
    auto& source = node.AddComponent<platform::AudioSource>();
    auto& sound = node.AddComponent<CSound>();
    sound.SetAudioSource(&source);
    return sound;
}

int AudioRig::GetPlays(const CSound& sound) const {
    return m_backend->GetPlays(*sound.GetAudioSource());
}

void AudioRig::Advance(float dt) {
    m_backend->Advance(dt);
}

SfxRig::SfxRig(int poolSize) {
    platform::Node& node = Runtime().CreateNode("Sfx");
    m_sfx = &node.AddComponent<SfxManager>();
    for (int i = 0; i < poolSize; ++i) {
        // The pool is filled before the manager is initialised below.
        m_sfx->GetSources().push_back(&MakeSound(node, "Sound" + std::to_string(i)));
    }
    m_sfx->SetPath("audio");
    m_sfx->InitAudioManager();
    Frame();
}

void SfxRig::Frame(float dt) {
    Advance(dt);
    m_sfx->UpdateAudio(dt);
}

void SfxRig::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        Frame(dt);
    }
}

void SfxRig::SetFullVolume() {
    m_sfx->SetBGMName("bg_kids_menu", "bg_kids_gameplay");
    m_sfx->SetVolume(1.0f);
    m_sfx->SetBGMVolume(1.0f);
}

std::string SfxRig::Pool() {
    std::string out;
    for (CSound* sound : m_sfx->GetSources()) {
        // An inactive node marks a free sound, so three sounds with the second one free may read
        // "pop - bell".
        const bool free = !sound->GetNode().IsActiveSelf();
        out += (out.empty() ? "" : " ") + (free ? std::string("-") : sound->GetAudioName());
    }
    return out;
}

} // namespace Vantor::Audio::Testing
