// Every clip decodes, effects are short and soft and start and end in silence, music is long, and nothing
// clicks where a clip loops.
#include "content_paths.hpp"
#include "platform/media/audio.hpp"
#include "platform/scene/resources.hpp"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace content_test {
namespace {

// Samples are signed 16-bit, so dividing by this maps them to -1 up to just under 1. The limits
// below are on that scale: 0.05 allows a step of 1638 and 0.01 an edge sample of 327.
constexpr float kFullScale = 32768.0f;
// A jump this large between the last and the first sample is heard as a click when the clip repeats.
constexpr float kMaxSeamStep = 0.05f;
// An effect that starts or stops above this level is heard as a click.
constexpr float kMaxEdgeLevel = 0.01f;

enum class Kind { Effect, Music };

struct ClipCase {
    const char* path;
    Kind kind;
};

// Gives the largest distance from zero as a share of full scale, or 0 for a clip without samples.
float Peak(const platform::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.GetData()) {
        // Widened to int before abs, because -32768 has no positive counterpart in 16 bits; it
        // comes out as 32768, a peak of exactly 1.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return static_cast<float>(peak) / kFullScale;
}

// Compares each channel's last sample with its own first one and returns the widest gap. Samples
// of the channels alternate, so in a stereo clip of six samples, index 4 is compared with 0 and
// index 5 with 1.
float SeamStep(const platform::AudioClip& clip) {
    const auto data = clip.GetData();
    const std::size_t channels = static_cast<std::size_t>(clip.GetChannels());
    float step = 0.0f;
    // The size test keeps the index below from wrapping under zero when there is less than one
    // sample per channel; the step is then 0.
    for (std::size_t c = 0; c < channels && data.size() >= channels; ++c) {
        const int last = data[data.size() - channels + c];
        step = std::max(step, static_cast<float>(std::abs(last - data[c])) / kFullScale);
    }
    return step;
}

// The louder of the first and the last sample.
float EdgeLevel(const platform::AudioClip& clip) {
    const auto data = clip.GetData();
    // front and back need at least one sample; an empty clip counts as silent here.
    if (data.empty()) {
        return 0.0f;
    }
    const int edge =
        std::max(std::abs(static_cast<int>(data.front())), std::abs(static_cast<int>(data.back())));
    return static_cast<float>(edge) / kFullScale;
}

class NamedClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(NamedClipTest, IsThereAndFitsItsUse) {
    platform::Resources& resources = BuiltResources();
    auto loaded = resources.LoadAudioClip(GetParam().path);
    // Must stop the test on failure, since the clip is dereferenced next.
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    const platform::AudioClip& clip = *loaded.Value();
    EXPECT_GT(clip.GetFrequency(), 0);
    EXPECT_GT(Peak(clip), 0.1f) << "too quiet to hear";
    // Effects and music share the checks above, then part: an effect has upper limits on length,
    // peak and edges, while music has a minimum length and a higher peak limit.
    if (GetParam().kind == Kind::Effect) {
        EXPECT_LE(clip.GetLength(), 1.0f) << "effects are short";
        EXPECT_LE(Peak(clip), 0.7f) << "effects are soft";
        EXPECT_LE(EdgeLevel(clip), kMaxEdgeLevel) << "an effect starts and ends in silence, without a click";
    } else {
        EXPECT_GE(clip.GetLength(), 30.0f);
        EXPECT_LE(Peak(clip), 0.95f) << "music must not clip";
    }
}

// Test names are built from the last part of the path alone, so that part must be unique across
// the list, even between the two folders.
INSTANTIATE_TEST_SUITE_P(
    Library, NamedClipTest,
    testing::Values(
        ClipCase{"audio/sfx/pop", Kind::Effect}, ClipCase{"audio/sfx/pickcolor", Kind::Effect},
        ClipCase{"audio/sfx/colorpageselect", Kind::Effect}, ClipCase{"audio/sfx/levelselect", Kind::Effect},
        ClipCase{"audio/sfx/levelpageselect", Kind::Effect}, ClipCase{"audio/sfx/toggle", Kind::Effect},
        ClipCase{"audio/sfx/popup_open", Kind::Effect}, ClipCase{"audio/sfx/popup_close", Kind::Effect},
        ClipCase{"audio/sfx/fill", Kind::Effect}, ClipCase{"audio/sfx/pick", Kind::Effect},
        ClipCase{"audio/sfx/drop", Kind::Effect}, ClipCase{"audio/sfx/stick", Kind::Effect},
        ClipCase{"audio/sfx/gulp", Kind::Effect}, ClipCase{"audio/sfx/rustle", Kind::Effect},
        ClipCase{"audio/sfx/apple_pop", Kind::Effect}, ClipCase{"audio/sfx/plop", Kind::Effect},
        ClipCase{"audio/sfx/splash", Kind::Effect}, ClipCase{"audio/sfx/grow", Kind::Effect},
        ClipCase{"audio/sfx/bark_low", Kind::Effect}, ClipCase{"audio/sfx/bark_high", Kind::Effect},
        ClipCase{"audio/sfx/chomp", Kind::Effect}, ClipCase{"audio/sfx/ding_low", Kind::Effect},
        ClipCase{"audio/sfx/ding_high", Kind::Effect}, ClipCase{"audio/sfx/yay", Kind::Effect},
        ClipCase{"audio/sfx/shutter", Kind::Effect}, ClipCase{"audio/sfx/stamp", Kind::Effect},
        ClipCase{"audio/sfx/scoop", Kind::Effect}, ClipCase{"audio/sfx/slurp", Kind::Effect},
        ClipCase{"audio/sfx/scribble", Kind::Effect}, ClipCase{"audio/sfx/puff", Kind::Effect},
        ClipCase{"audio/sfx/balloon_pop", Kind::Effect}, ClipCase{"audio/sfx/whoosh", Kind::Effect},
        ClipCase{"audio/sfx/twinkle", Kind::Effect}, ClipCase{"audio/sfx/tada", Kind::Effect},
        ClipCase{"audio/bgm/bg_kids_menu", Kind::Music}, ClipCase{"audio/bgm/bg_kids_gameplay", Kind::Music}),
    [](const testing::TestParamInfo<ClipCase>& p) {
        std::string name = p.param.path;
        // If there were no slash, rfind would give npos, and adding 1 wraps to 0, which keeps the
        // whole name.
        name = name.substr(name.rfind('/') + 1);
        // GoogleTest reserves underscores in test names, so "popup_open" becomes "popupXopen".
        std::replace(name.begin(), name.end(), '_', 'X');
        return name;
    });

// Goes through the folders rather than the list above, so a newly added clip is checked without
// being named here.
TEST(ClipFolders, EveryClipLoopsWithoutAStepAtTheSeam) {
    platform::Resources& resources = BuiltResources();
    for (const char* folder : {"audio/sfx", "audio/bgm"}) {
        const auto clips = resources.LoadAllAudioClips(folder);
        // Without this, a missing or empty folder would pass, as the loop would check nothing.
        EXPECT_FALSE(clips.empty()) << folder;
        for (const auto& clip : clips) {
            // A clip without samples would have a seam step of 0 and pass the next check
            // unnoticed.
            ASSERT_GT(clip->GetSampleCount(), 0) << clip->GetName();
            EXPECT_LE(SeamStep(*clip), kMaxSeamStep) << folder << "/" << clip->GetName();
        }
    }
}

} // namespace
} // namespace content_test
