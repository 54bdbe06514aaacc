/*
 * Builds WAV files in memory to check what AudioClip decodes and refuses, then checks playback in
 * SimulatedAudioBackend and in an AudioSource that has no runtime. MakeWav turns a WavSpec into
 * file bytes, and the error cases start from a well-formed spec and spoil one aspect of it. The
 * playback tests take silent clips of a chosen length from Clip. Time moves there by explicit
 * Advance calls, so results depend on the steps taken and not on how fast the test runs.
 */
#include "platform/core/node.hpp"
#include "platform/media/audio.hpp"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `size` bytes of `v`, least significant first, as RIFF stores its numbers: 8000
// (0x1F40) in four bytes becomes 40 1F 00 00. `size` must not exceed 4, since shifting a 32-bit
// value by 32 or more is undefined.
void Put(Bytes& out, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

void PutTag(Bytes& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::vector<std::int16_t> samples;
    std::uint32_t claimedDataSize = 0; // 0: the real size
    bool withFormat = true;
    bool extraChunk = false; // an odd-sized chunk before the data, padded
};

// The body is built first because the RIFF size counts what follows it, from "WAVE" on. With the
// default spec and four samples the body is 4 + 24 + 8 + 8 = 44 bytes and the file 52.
Bytes MakeWav(const WavSpec& spec) {
    Bytes body;
    PutTag(body, "WAVE");
    if (spec.withFormat) {
        PutTag(body, "fmt ");
        Put(body, 16, 4);
        Put(body, spec.format, 2);
        Put(body, spec.channels, 2);
        Put(body, spec.rate, 4);
        Put(body, spec.rate * spec.channels * spec.bits / 8, 4);
        Put(body, spec.channels * spec.bits / 8u, 2);
        Put(body, spec.bits, 2);
    }
    if (spec.extraChunk) {
        PutTag(body, "LIST");
        // The size says 3 but four bytes follow: RIFF pads chunks to an even length and leaves the
        // pad out of the size. A decoder that skipped just 3 would look for the next tag one byte
        // too early.
        Put(body, 3, 4);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    PutTag(body, "data");
    const auto dataSize = static_cast<std::uint32_t>(spec.samples.size() * 2);
    Put(body, spec.claimedDataSize != 0 ? spec.claimedDataSize : dataSize, 4);
    for (std::int16_t s : spec.samples) {
        Put(body, static_cast<std::uint16_t>(s), 2);
    }
    Bytes file;
    PutTag(file, "RIFF");
    Put(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

TEST(AudioClip, DecodesPcm16MonoAndStereo) {
    WavSpec mono;
    mono.samples = std::vector<std::int16_t>(4000, 0);
    mono.samples[1] = -32768;
    mono.samples[2] = 32767;
    mono.extraChunk = true;
    auto clip = AudioClip::DecodeWav(MakeWav(mono), "pop");
    ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
    EXPECT_EQ(clip.Value()->GetName(), "pop");
    EXPECT_EQ(clip.Value()->GetChannels(), 1);
    EXPECT_EQ(clip.Value()->GetSampleCount(), 4000);
    EXPECT_FLOAT_EQ(clip.Value()->GetLength(), 0.5f);
    EXPECT_EQ(clip.Value()->GetData()[1], -32768);
    EXPECT_EQ(clip.Value()->GetData()[2], 32767);

    WavSpec stereo;
    stereo.channels = 2;
    stereo.rate = 44100;
    // Three seconds of 44100 frames with two samples each. GetSampleCount counts frames, so it
    // gives 132300 and not 264600.
    stereo.samples = std::vector<std::int16_t>(44100 * 2 * 3, 5);
    clip = AudioClip::DecodeWav(MakeWav(stereo), "music");
    ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
    EXPECT_EQ(clip.Value()->GetSampleCount(), 44100 * 3);
    EXPECT_FLOAT_EQ(clip.Value()->GetLength(), 3.0f);
}

TEST(AudioClip, BadFilesGiveErrors) {
    WavSpec base;
    base.samples = {1, 2, 3, 4};
    WavSpec eightBit = base;
    eightBit.bits = 8;
    WavSpec floats = base;
    floats.format = 3;
    WavSpec truncated = base;
    truncated.claimedDataSize = 100;
    WavSpec noFormat = base;
    noFormat.withFormat = false;
    WavSpec halfFrame = base;
    halfFrame.channels = 2;
    // Three samples are 6 bytes, while a 16-bit stereo frame takes 4, so the data ends in the
    // middle of the second frame.
    halfFrame.samples = {1, 2, 3};
    WavSpec noRate = base;
    noRate.rate = 0;
    // Cutting this at 36 bytes, as the last case does, keeps the 12-byte RIFF start and the
    // 24-byte format chunk and loses the data chunk.
    const Bytes valid = MakeWav(base);
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"not riff", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"8-bit", MakeWav(eightBit)},
        {"float samples", MakeWav(floats)},
        {"truncated data", MakeWav(truncated)},
        {"no format chunk", MakeWav(noFormat)},
        {"half a frame", MakeWav(halfFrame)},
        {"no sample rate", MakeWav(noRate)},
        {"header only", Bytes(valid.begin(), valid.begin() + 36)},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        const auto clip = AudioClip::DecodeWav(bytes, "bad");
        ASSERT_FALSE(clip.Ok());
        EXPECT_EQ(clip.ErrorMessage().rfind("WAV \"bad\": ", 0), 0u) << clip.ErrorMessage();
    }
}

TEST(AudioClip, LoadsFromAFileNamedAfterIt) {
    const auto path =
        std::filesystem::temp_directory_path() / ("leaf-audio-" + std::to_string(::getpid()) + ".wav");
    WavSpec spec;
    spec.samples = std::vector<std::int16_t>(800, 0);
    const Bytes bytes = MakeWav(spec);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadWav opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto clip = AudioClip::LoadWav(path);
    // Removed before the checks, so a failed assertion leaves no file behind, and the last check
    // needs the path to be missing.
    std::filesystem::remove(path);
    ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
    EXPECT_EQ(clip.Value()->GetName(), path.stem().string());
    EXPECT_FALSE(AudioClip::LoadWav(path).Ok());
}

std::shared_ptr<AudioClip> Clip(float seconds) {
    return std::make_shared<AudioClip>("tone", 1, 100,
                                       std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 100), 0));
}

TEST(SimulatedAudioBackend, AClipPlaysForItsLengthThenStops) {
    Node node;
    auto& source = node.AddComponent<AudioSource>();
    source.SetClip(Clip(0.5f));
    SimulatedAudioBackend backend;
    backend.Play(source);
    backend.Advance(0.2f);
    EXPECT_TRUE(backend.IsPlaying(source));
    EXPECT_FLOAT_EQ(backend.GetTime(source), 0.2f);
    // The total is now 0.45 s of 0.5 s; the next step takes it to 0.55 s, past the end, where the
    // time goes back to 0.
    backend.Advance(0.25f);
    EXPECT_TRUE(backend.IsPlaying(source));
    backend.Advance(0.1f);
    EXPECT_FALSE(backend.IsPlaying(source));
    EXPECT_EQ(backend.GetTime(source), 0.0f);

    backend.Play(source);
    backend.Advance(0.3f);
    backend.Play(source); // playing again starts over
    EXPECT_EQ(backend.GetTime(source), 0.0f);
    backend.Stop(source);
    EXPECT_FALSE(backend.IsPlaying(source));
}

TEST(SimulatedAudioBackend, SourcesAdvanceIndependently) {
    // Both sources sit on one node, so the backend has to keep its time per source and not per
    // node.
    Node node;
    auto& shortOne = node.AddComponent<AudioSource>();
    auto& longOne = node.AddComponent<AudioSource>();
    shortOne.SetClip(Clip(0.1f));
    longOne.SetClip(Clip(1.0f));
    SimulatedAudioBackend backend;
    backend.Play(shortOne);
    backend.Play(longOne);
    backend.Advance(0.5f);
    EXPECT_FALSE(backend.IsPlaying(shortOne));
    EXPECT_TRUE(backend.IsPlaying(longOne));
}

TEST(AudioSource, WithoutARuntimeKeepsItsOwnState) {
    // The steps share one source and build on each other. Play comes before each change that
    // should stop it, as otherwise the source would already be silent and the check would prove
    // nothing.
    Node node;
    auto& source = node.AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "nothing to play without a clip";
    source.SetClip(Clip(0.2f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(Clip(0.3f));
    EXPECT_FALSE(source.IsPlaying()) << "a new clip stops the old one";
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying()) << "disabling stops it";
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source stays silent";
    source.SetEnabled(true);
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, VolumeIsClampedToTheUnitRange) {
    Node node;
    auto& source = node.AddComponent<AudioSource>();
    EXPECT_EQ(source.GetVolume(), 1.0f);
    for (const auto& [set, got] : {std::pair{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
        source.SetVolume(set);
        EXPECT_EQ(source.GetVolume(), got);
    }
}

} // namespace
} // namespace platform
