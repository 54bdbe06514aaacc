/*
 * Drives the effects manager frame by frame through SfxRig, which has three pooled sounds. A test
 * asks for sounds by name or by record, advances frames, then counts clip starts or reads Pool, a
 * string with one entry per sound in pool order where "-" is idle. PlaySound claims a sound at
 * once, but the clip starts in a later update, and a finished sound is freed in the update after
 * its last play, so exact frame counts matter.
 */
#include "audio/sfx_data.hpp"
#include "audio_rig.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Vantor::Audio::Testing {
namespace {

// A record's loop count is repeats after the first play, while the count passed to PlaySound with
// a name is total plays: Record("pop", 2) plays three times, PlaySound("pop", 2) twice. In both,
// -1 is endless.
SfxData Record(std::string name, int loops = 0, float delay = 0.0f) {
    SfxData data(std::move(name));
    data.m_loopCount = loops;
    data.m_delay = delay;
    return data;
}

struct LoopCase {
    const char* name;
    int loopCount;
    int plays; // starts in 30 frames; each play lasts three frames
    bool busyAfter;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class SfxLoopTest : public ::testing::TestWithParam<LoopCase> {};

// At three frames a play, twoRepeats needs 1 + 2 = 3 plays, or 9 frames, and is idle well before
// frame 30. The endless case starts in frames 1, 4, 7 and so on to 28, which is 10 plays, and
// still holds its sound.
TEST_P(SfxLoopTest, RecordLoopCountIsRepeatsAfterTheFirstPlay) {
    const LoopCase& c = GetParam();
    SfxRig rig;
    rig.Sfx().PlaySound(Record("pop", c.loopCount));
    rig.Frames(30);
    EXPECT_EQ(rig.GetPlays(rig.Sound(0)), c.plays);
    EXPECT_EQ(rig.Pool(), c.busyAfter ? "pop - -" : "- - -");
}

INSTANTIATE_TEST_SUITE_P(Loops, SfxLoopTest,
                         ::testing::Values(LoopCase{"once", 0, 1, false}, LoopCase{"twoRepeats", 2, 3, false},
                                           LoopCase{"endless", -1, 10, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SfxManagerTest, EndlessSoundPlaysUntilStopped) {
    SfxRig rig;
    rig.Sfx().PlaySound(Record("pop", -1));
    rig.Frames(100);
    EXPECT_TRUE(rig.Sfx().IsSoundPlaying("pop"));
    rig.Sfx().StopAudioByName("pop");
    EXPECT_EQ(rig.Pool(), "- - -");
    const int plays = rig.GetPlays(rig.Sound(0));
    rig.Frames(10);
    EXPECT_EQ(rig.GetPlays(rig.Sound(0)), plays);
}

// Zero plays still claims a sound for the length of the delay. Two frames do not pass 0.25 s and
// the third does; only then is the sound freed and the callback run, without a clip start.
TEST(SfxManagerTest, ZeroLoopsHoldsASoundUntilTheDelayPassesThenFreesItSilently) {
    SfxRig rig;
    int stops = 0;
    rig.Sfx().PlaySound("pop", 0, 0.25f, false, [&stops] { ++stops; });
    for (int frame = 0; frame < 2; ++frame) {
        rig.Frame();
        EXPECT_EQ(rig.Pool(), "pop - -");
    }
    EXPECT_EQ(stops, 0);
    rig.Frame();
    EXPECT_EQ(rig.Pool(), "- - -");
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(rig.GetPlays(rig.Sound(0)), 0);
    rig.Frames(5);
    EXPECT_EQ(stops, 1);
}

// The two plays fill frames 1 to 3 and 4 to 6. The update of frame 7 finds the last one over and
// runs the callback.
TEST(SfxManagerTest, StopCallbackRunsOnceAfterTheLastPlay) {
    SfxRig rig;
    int stops = 0;
    rig.Sfx().PlaySound("pop", 2, 0.0f, false, [&stops] { ++stops; });
    rig.Frames(6);
    EXPECT_EQ(stops, 0);
    rig.Frame();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(rig.GetPlays(rig.Sound(0)), 2);
    rig.Frames(5);
    EXPECT_EQ(stops, 1);
}

struct DelayCase {
    const char* name;
    float delay;
    std::vector<float> frames;
    int startFrame; // 1-based frame whose update starts the clip
};

void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

class SfxDelayTest : public ::testing::TestWithParam<DelayCase> {};

// The elapsed time must be greater than the delay, not equal to it: with a delay of 0.2 and frames
// of 0.1, the second update reaches exactly 0.2 and waits, and the third starts the clip. For the
// same reason a zero delay does not start on frames of zero length.
TEST_P(SfxDelayTest, ClipStartsInTheFirstUpdatePastTheDelay) {
    const DelayCase& c = GetParam();
    SfxRig rig;
    rig.Sfx().PlaySound("pop", 1, c.delay);
    int started = 0;
    for (std::size_t i = 0; i < c.frames.size() && started == 0; ++i) {
        rig.Frame(c.frames[i]);
        if (rig.GetPlays(rig.Sound(0)) > 0) {
            started = static_cast<int>(i) + 1;
        }
    }
    EXPECT_EQ(started, c.startFrame);
}

INSTANTIATE_TEST_SUITE_P(Delays, SfxDelayTest,
                         ::testing::Values(DelayCase{"noDelayWaitsForTime", 0.0f, {0.0f, 0.0f, 0.1f}, 3},
                                           DelayCase{"noDelayFirstFrame", 0.0f, {0.1f}, 1},
                                           DelayCase{
                                               "exactlyTheDelayStillWaits", 0.2f, {0.1f, 0.1f, 0.1f}, 3},
                                           DelayCase{"pastTheDelay", 0.25f, {0.1f, 0.1f, 0.1f}, 3},
                                           DelayCase{"oneLongFrame", 0.25f, {1.0f}, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// The fourth request finds no idle sound and is lost, not queued: it does not appear when the two
// pops end. The endless bell keeps its place, and the new one takes index 0.
TEST(SfxManagerTest, ExhaustedPoolDropsTheRequestAndTheNextTakesTheFirstIdleSound) {
    SfxRig rig;
    rig.Sfx().PlaySound("pop", 1);
    rig.Sfx().PlaySound("bell", -1);
    rig.Sfx().PlaySound("pop", 1);
    rig.Sfx().PlaySound("bell", 1);
    EXPECT_EQ(rig.Pool(), "pop bell pop");
    rig.Frames(4); // both single plays are over
    EXPECT_EQ(rig.Pool(), "- bell -");
    rig.Sfx().PlaySound("bell", 1);
    EXPECT_EQ(rig.Pool(), "bell bell -");
}

TEST(SfxManagerTest, UnregisteredNamesAndEmptyRecordsPlayNothing) {
    SfxRig rig;
    rig.Sfx().PlaySound("missing", 1);
    rig.Sfx().PlaySound(Record(""));
    EXPECT_EQ(rig.Pool(), "- - -");
}

// The warning for "hiss" comes first although "missing" is requested before it, and it gives a
// path where the other gives just the name. Ten rounds add no further lines.
TEST(SfxManagerTest, AMissingOrUndecodableSoundFileIsOneWarningNamingItHoweverOftenItPlays) {
    SfxRig rig;
    for (int i = 0; i < 10; ++i) {
        rig.Sfx().PlaySound("missing", 1);
        rig.Sfx().PlaySound(Record("hiss"));
        rig.Frame();
    }
    EXPECT_EQ(rig.Pool(), "- - -");
    std::vector<std::string> warnings;
    for (const platform::LogEntry& entry : rig.Runtime().GetLog().Entries()) {
        EXPECT_EQ(entry.level, platform::LogLevel::Warning) << entry.text;
        warnings.push_back(entry.text);
    }
    ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find("\"audio/sfx/hiss\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"missing\""), std::string::npos) << warnings[1];
}

// m_shouldStop turns PlaySound into a stop request. The fade flag does not delay it: sounds 0 and
// 2 are idle with no frame in between.
TEST(SfxManagerTest, StopRecordStopsEverySoundOfTheNameAtOnceEvenWithFade) {
    SfxRig rig;
    rig.Sfx().PlaySound(Record("pop", -1));
    rig.Sfx().PlaySound(Record("bell", -1));
    rig.Sfx().PlaySound(Record("pop", -1));
    rig.Frame();
    SfxData stop = Record("pop");
    stop.m_shouldStop = true;
    stop.m_isFadeOnPlay = true;
    rig.Sfx().PlaySound(stop);
    EXPECT_EQ(rig.Pool(), "- bell -");
    EXPECT_FALSE(rig.Sfx().IsSoundPlaying("pop"));
}

// Both early requests get a sound because neither is audible while the 0.15 s delay runs. After
// two frames "pop" is playing, and the third request takes nothing.
TEST(SfxManagerTest, UniqueRecordSkipsOnlyWhileASoundOfTheNameIsAudible) {
    SfxRig rig;
    SfxData unique = Record("pop", 0, 0.15f);
    unique.m_shouldUnique = true;
    rig.Sfx().PlaySound(unique);
    rig.Sfx().PlaySound(unique); // the first still waits out its delay
    EXPECT_EQ(rig.Pool(), "pop pop -");
    rig.Frames(2);
    ASSERT_TRUE(rig.Sfx().IsSoundPlaying("pop"));
    rig.Sfx().PlaySound(unique);
    EXPECT_EQ(rig.Pool(), "pop pop -");
}

// The empty record takes no sound, so "pop" lands directly after "bell".
TEST(SfxManagerTest, ArrayOfRecordsPlaysEachInOrder) {
    SfxRig rig;
    const std::vector<SfxData> records{Record("bell"), Record(""), Record("pop")};
    rig.Sfx().PlaySound(records);
    EXPECT_EQ(rig.Pool(), "bell pop -");
}

// The clip ends after three frames, before a fade from 1 at 2 units a second does. An endless
// sound would normally start again there; while fading to a stop it must not.
TEST(SfxManagerTest, FadedStopOfAnEndlessSoundEndsAtSilenceWithoutARestart) {
    SfxRig rig;
    rig.SetFullVolume();
    rig.Sfx().PlaySound(Record("pop", -1));
    rig.Frame();
    const int playsBefore = rig.GetPlays(rig.Sound(0));
    rig.Sfx().StopAudioByName("pop", true, 2.0f); // 2 volume units a second: longer than the clip
    int frames = 0;
    // The limit of 20 ends the loop if the sound is never freed.
    while (rig.Pool() != "- - -" && frames < 20) {
        rig.Frame();
        ++frames;
        EXPECT_EQ(rig.GetPlays(rig.Sound(0)), playsBefore) << "restarted in frame " << frames;
    }
    EXPECT_GE(frames, 5);
    EXPECT_EQ(rig.Pool(), "- - -");
    EXPECT_FLOAT_EQ(rig.Sound(0).GetVolume(), 1.0f); // the reset restores the maximum
}

// One repeat gives two plays of three frames. The volume climbs 0.05 a frame from 0, and the
// repeat in frame 4 sets it back to 0 instead of going on to 0.15.
TEST(SfxManagerTest, FadeOnPlayStartsEveryRepeatFromSilence) {
    SfxRig rig;
    rig.SetFullVolume();
    SfxData faded = Record("pop", 1);
    faded.m_isFadeOnPlay = true;
    rig.Sfx().PlaySound(faded);
    std::vector<float> volumes;
    for (int frame = 0; frame < 6; ++frame) {
        rig.Frame();
        volumes.push_back(rig.Sound(0).GetVolume());
    }
    const std::vector<float> expected{0.0f, 0.05f, 0.1f, 0.0f, 0.05f, 0.1f};
    ASSERT_EQ(volumes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(volumes[i], expected[i], 1e-5f) << "frame " << i + 1;
    }
}

// The first pooled sound plays one of the two tunes, the second an effect, the third is idle.
class SfxVolumeTest : public ::testing::TestWithParam<const char*> {
protected:
    SfxVolumeTest() {
        rig.SetFullVolume();
        rig.Sfx().PlaySound(GetParam(), -1);
        rig.Sfx().PlaySound("pop", -1);
        rig.Frame();
    }
    SfxRig rig;
};

TEST_P(SfxVolumeTest, EffectsVolumeLeavesTheMusic) {
    rig.Sfx().SetVolume(0.0f);
    EXPECT_FLOAT_EQ(rig.Sound(0).GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(rig.Sound(1).GetVolume(), 0.0f);
    EXPECT_FLOAT_EQ(rig.Sound(2).GetVolume(), 0.0f); // idle: no music name
    EXPECT_FLOAT_EQ(rig.Sfx().GetVolume(), 0.0f);
}

TEST_P(SfxVolumeTest, MusicVolumeReachesOnlyTheSoundsHoldingAMusicClip) {
    rig.Sfx().SetBGMVolume(0.0f);
    EXPECT_FLOAT_EQ(rig.Sound(0).GetVolume(), 0.0f);
    EXPECT_FLOAT_EQ(rig.Sound(1).GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(rig.Sound(2).GetVolume(), 1.0f);
    // A sound keeps its maximum volume when it later takes another clip.
    rig.Sfx().StopAudioByName(GetParam());
    rig.Sfx().PlaySound("bell", 1);
    EXPECT_EQ(rig.Pool(), "bell pop -");
    // Sound 0 stays at the music volume although "bell" is an effect.
    EXPECT_FLOAT_EQ(rig.Sound(0).GetVolume(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Tunes, SfxVolumeTest, ::testing::Values("bg_kids_menu", "bg_kids_gameplay"),
                         [](const auto& p) { return std::string(p.param); });

TEST(SfxManagerTest, SoundsNoVolumeWriteReachedPlaySilently) {
    SfxRig rig;
    rig.Sfx().PlaySound("pop", 1);
    rig.Frame();
    EXPECT_TRUE(rig.Sfx().IsSoundPlaying("pop"));
    EXPECT_FLOAT_EQ(rig.Sound(0).GetVolume(), 0.0f);
}

// An idle sound's name is empty, which here equals the empty music names. SetVolume therefore
// skips it, leaving 0, and SetBGMVolume sets it to 0.5.
TEST(SfxManagerTest, WithBothMusicNamesEmptyIdleSoundsCountAsMusic) {
    SfxRig rig;
    rig.Sfx().SetVolume(1.0f);
    EXPECT_FLOAT_EQ(rig.Sound(2).GetVolume(), 0.0f);
    rig.Sfx().SetBGMVolume(0.5f);
    EXPECT_FLOAT_EQ(rig.Sound(2).GetVolume(), 0.5f);
}

} // namespace
} // namespace Vantor::Audio::Testing
