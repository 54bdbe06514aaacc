#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/device/sdl_audio_backend.hpp"
#include "platform/media/audio.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace platform {
namespace {

// SDL's silent audio driver opens a real mixer without a sound card, so the mixer path runs in CI.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioBackendTest, PlaysAClipForItsLengthOnItsOwnChannel) {
    Log log;
    SdlAudioBackend backend(log);
    ASSERT_TRUE(backend.IsOpen()) << (log.Entries().empty() ? "" : log.Entries().back().text);
    // A quarter second of a 22050 Hz mono tone, converted to the device's format on first play.
    std::vector<std::int16_t> samples(22050 / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>((i % 50) * 400);
    }
    auto clip = std::make_shared<AudioClip>("tone", 1, 22050, samples);
    Node a("A");
    Node b("B");
    auto& first = a.AddComponent<AudioSource>();
    auto& second = b.AddComponent<AudioSource>();
    first.SetClip(clip);
    second.SetClip(clip);
    backend.Play(first);
    backend.Play(second);
    backend.Advance(0.2f);
    EXPECT_TRUE(backend.IsPlaying(first));
    EXPECT_NEAR(backend.GetTime(first), 0.2f, 1e-4f);
    backend.Stop(second);
    EXPECT_FALSE(backend.IsPlaying(second));
    backend.Advance(0.1f);
    EXPECT_FALSE(backend.IsPlaying(first));
    EXPECT_FLOAT_EQ(backend.GetTime(first), 0.0f);
}

} // namespace
} // namespace platform
