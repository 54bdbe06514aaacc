#include "audio/bgm_manager.hpp"
#include "audio_rig.hpp"
#include "platform/core/node.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace Vantor::Audio::Testing {
namespace {

constexpr const char* kMenu = "bg_kids_menu";
constexpr const char* kGame = "bg_kids_gameplay";

// Playlists: scene 0 alternates the two tunes (one play each), scene 1 holds the game tune, scene 2 is
// empty. The music plays at full volume.
class BgmTest : public ::testing::Test {
protected:
    BgmTest() {
        platform::Node& node = rig.Runtime().CreateNode("Bgm");
        bgm = &node.AddComponent<BgmManager>();
        music = &rig.MakeSound(node, "Music");
        bgm->SetSourceSound(music);
        bgm->SetPath("audio/bgm");
        BgmLevelsData alternate;
        alternate.m_bgmLevels = {BgmLevelData(kMenu, 1, false, 1.0f), BgmLevelData(kGame, 1, false, 1.0f)};
        BgmLevelsData hold;
        hold.m_bgmLevels = {BgmLevelData(kGame, -1, false, 1.0f)};
        bgm->GetBgms() = {alternate, hold, BgmLevelsData{}};
        bgm->InitAudioManager();
        bgm->SetVolume(1.0f);
    }

    void Frame() {
        rig.Advance(kFrame);
        bgm->UpdateAudio(kFrame);
    }
    // The clips started over the frames, space-separated.
    std::string Run(int frames) {
        std::string started;
        for (int i = 0; i < frames; ++i) {
            const int before = rig.GetPlays(*music);
            Frame();
            if (rig.GetPlays(*music) > before) {
                started += (started.empty() ? "" : " ") + music->GetAudioName();
            }
        }
        return started;
    }

    AudioRig rig;
    BgmManager* bgm = nullptr;
    CSound* music = nullptr;
};

TEST_F(BgmTest, PlaylistTracksFollowEachOtherAndStartOver) {
    bgm->OnChangeScene(0);
    EXPECT_EQ(Run(30), std::string(kMenu) + " " + kGame + " " + kMenu);
}

TEST_F(BgmTest, SceneChangeToTheActivePlaylistKeepsTheMusicGoing) {
    bgm->OnChangeScene(1);
    EXPECT_EQ(Run(5), kGame);
    bgm->OnChangeScene(1);
    EXPECT_EQ(Run(8), kGame); // the endless tune repeats on its own time, not restarted by the change
    EXPECT_EQ(music->GetFadeState(), AudioFadeType::NONE);
    EXPECT_EQ(bgm->GetBgmIndex(), 1);
}

TEST_F(BgmTest, ScenesWithoutAPlaylistLeaveTheMusicPlaying) {
    bgm->OnChangeScene(1);
    Run(3);
    for (int index : {3, -1}) {
        bgm->OnChangeScene(index);
        EXPECT_EQ(bgm->GetBgmIndex(), 1) << index;
    }
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(BgmTest, EmptyPlaylistPlaysNothing) {
    bgm->OnChangeScene(2);
    EXPECT_EQ(Run(20), "");
}

struct SwitchCase {
    const char* name;
    int fromScene;
    int framesBefore; // frames the old tune plays before the switch
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class BgmSwitchTest : public BgmTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(BgmSwitchTest, NewPlaylistFadesThePlayingTuneOutAndStartsItsFirstTuneAtFullVolume) {
    const SwitchCase& c = GetParam();
    BgmLevelsData once;
    once.m_bgmLevels = {BgmLevelData(kGame, 1, false, 1.0f)};
    bgm->GetBgms().push_back(once);
    bgm->OnChangeScene(c.fromScene);
    Run(c.framesBefore);
    bgm->OnChangeScene(0);
    EXPECT_EQ(music->GetFadeState(), AudioFadeType::OUT);
    EXPECT_EQ(music->GetAudioName(), kGame);
    // One volume unit a second from full volume: the old tune ends or is silenced during the fade, and
    // the menu tune, the first of the new playlist, starts without a restart of the old one.
    EXPECT_EQ(Run(13), kMenu);
    EXPECT_EQ(bgm->GetBgmCount(), 0);
    EXPECT_FLOAT_EQ(music->GetVolume(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(OldTunes, BgmSwitchTest,
                         ::testing::Values(SwitchCase{"endlessSilencedByTheFade", 1, 3},
                                           SwitchCase{"lastPlayEndsDuringTheFade", 3, 8}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BgmTest, StopSilencesUntilAnotherPlaylistIsChosen) {
    bgm->OnChangeScene(1);
    Run(3);
    bgm->Stop();
    bgm->OnChangeScene(1);
    EXPECT_EQ(Run(30), "");
    bgm->OnChangeScene(0);
    EXPECT_EQ(Run(2), kMenu);
}

} // namespace
} // namespace Vantor::Audio::Testing
