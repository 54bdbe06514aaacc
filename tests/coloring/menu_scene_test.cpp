/*
 * Runs the game from the menu or a chosen first scene and checks its music, its sound toggles and
 * the files it saves. Two helpers scan the sound manager's pool for a clip that is playing now,
 * and the music tests compare those results after each scene change. Tests that need their own
 * assets or save file prepare them before the first scene loads, because the game starts from what
 * it finds then.
 */
#include "audio/c_sound.hpp"
#include "audio/sfx_manager.hpp"
#include "coloring/coloring_persister.hpp"
#include "core/game_persisters.hpp"
#include "menu_rig.hpp"
#include "platform/core/node.hpp"
#include "platform/io/files.hpp"
#include "platform/media/audio.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Mirabeck::Coloring::Testing {
namespace {

// The pooled sound that plays this clip now, or null.
Vantor::Audio::CSound* Playing(MenuRig& rig, std::string_view clip) {
    for (Vantor::Audio::CSound* sound : rig.Sfx().GetSources()) {
        if (sound->GetNode().IsActiveSelf() && sound->IsPlaying() && sound->GetAudioName() == clip) {
            return sound;
        }
    }
    return nullptr;
}

// Counts every match, so a tune started twice shows up as 2, which Playing would hide by returning
// the first one.
int CountPlaying(MenuRig& rig, std::string_view clip) {
    int count = 0;
    for (Vantor::Audio::CSound* sound : rig.Sfx().GetSources()) {
        count +=
            sound->GetNode().IsActiveSelf() && sound->IsPlaying() && sound->GetAudioName() == clip ? 1 : 0;
    }
    return count;
}

TEST(MenuSceneTest, FirstRunWritesEverySaveFileWithItsDefaults) {
    MenuRig rig;
    EXPECT_NE(rig.ReadData("coloring.txt").find(R"("Bgm":1,"Sfx":1)"), std::string::npos)
        << rig.ReadData("coloring.txt");
    // This file is compared whole, while the other two are searched for the part that matters, so
    // their remaining fields may change freely.
    EXPECT_EQ(rig.ReadData("ratedata.txt"), R"({"m_stopRateGame":false,"m_counter":0})");
    EXPECT_NE(rig.ReadData("ptddata.txt").find(R"("m_sceneData":[])"), std::string::npos);
    EXPECT_FALSE(rig.Runtime().GetLog().HasErrors());
}

TEST(MenuSceneTest, GameplayMusicRunsOnThroughLevelSelectsAndGivesWayToTheMenuTune) {
    MenuRig rig;
    EXPECT_EQ(CountPlaying(rig, "bg_kids_menu"), 1);
    EXPECT_EQ(CountPlaying(rig, "bg_kids_gameplay"), 0);

    rig.Tap("Play");
    rig.Step();
    ASSERT_EQ(rig.Runtime().GetActiveScene()->GetName(), "LevelSelect");
    EXPECT_EQ(CountPlaying(rig, "bg_kids_menu"), 0);
    // The pointer is kept so that the test can later tell the same pooled sound from a new one
    // playing the same clip.
    Vantor::Audio::CSound* gameplay = Playing(rig, "bg_kids_gameplay");
    ASSERT_NE(gameplay, nullptr);
    // A second of play moves the position well past the start, so a tune that restarted on the
    // next load would read lower than before.
    rig.StepSeconds(1.0f);
    const float before = gameplay->GetAudioSource()->GetTime();

    rig.Load("LevelSelect");
    EXPECT_EQ(Playing(rig, "bg_kids_gameplay"), gameplay);
    EXPECT_EQ(CountPlaying(rig, "bg_kids_gameplay"), 1);
    EXPECT_GT(gameplay->GetAudioSource()->GetTime(), before) << "the tune went on rather than restarting";

    rig.Tap("Home");
    rig.Step();
    ASSERT_EQ(rig.Runtime().GetActiveScene()->GetName(), "Menu");
    EXPECT_EQ(CountPlaying(rig, "bg_kids_gameplay"), 0);
    EXPECT_EQ(CountPlaying(rig, "bg_kids_menu"), 1);
}

// One scene load and how many copies of each tune must be playing right after it.
struct TuneVisit {
    const char* scene;
    int menuTunes;
    int gameplayTunes;
};

struct TuneCase {
    const char* name;
    // Written into the patched template as m_isUsingOneBGM; when true, the menu tune plays in the
    // level select as well.
    bool oneTune;
    std::vector<TuneVisit> visits; // the first is where the run starts
};

class MenuTuneTest : public ::testing::TestWithParam<TuneCase> {};

TEST_P(MenuTuneTest, EachSceneHasItsTuneOnceWhereverTheRunStarts) {
    const TuneCase& c = GetParam();
    // The replacement template holds this one component and sets this one field, so the case does
    // not depend on the value in the built assets.
    PatchedAssets assets("SystemColoring", std::string(R"({"name": "ColoringSystem", "components": [)") +
                                               R"({"type": "ColoringSystem", "m_isUsingOneBGM": )" +
                                               (c.oneTune ? "true" : "false") + "}]}");
    // Nothing is loaded yet, so the first visit really is where the run starts. A rig started at
    // the menu would already have its tune playing.
    MenuRig rig(false, assets.Path());
    for (const TuneVisit& visit : c.visits) {
        rig.Load(visit.scene);
        EXPECT_EQ(CountPlaying(rig, "bg_kids_menu"), visit.menuTunes) << visit.scene;
        EXPECT_EQ(CountPlaying(rig, "bg_kids_gameplay"), visit.gameplayTunes) << visit.scene;
    }
}

// The one-tune rows expect a count of 1 after every visit, which fails both when a scene change
// stops the tune and when it starts a second copy.
INSTANTIATE_TEST_SUITE_P(
    Tunes, MenuTuneTest,
    ::testing::Values(
        TuneCase{"StartInTheLevelSelect", false, {{"LevelSelect", 0, 1}, {"Menu", 1, 0}}},
        TuneCase{"OneTuneFromTheMenu", true, {{"Menu", 1, 0}, {"LevelSelect", 1, 0}, {"Menu", 1, 0}}},
        TuneCase{"OneTuneFromTheLevelSelect", true, {{"LevelSelect", 1, 0}, {"Menu", 1, 0}}}),
    [](const auto& test) { return std::string(test.param.name); });

struct ToggleCase {
    const char* name;
    const char* button;
    const char* offIndicator;
    // Null when the toggle has no indicator for the on state; the test then skips those checks.
    const char* onIndicator;
    // Tells which of the sound manager's two volumes the button acts on.
    float (Vantor::Audio::SfxManager::*volume)() const;
};

class MenuToggleTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(MenuToggleTest, ActsOnTheRunningSoundManagerAndItsIndicatorsOnly) {
    MenuRig rig;
    const ToggleCase& c = GetParam();
    const std::string savedBefore = rig.ReadData("coloring.txt");
    platform::Node& toggle = rig.Find(c.button);
    // Looked up through the toggle because the rig's Find returns active nodes only, and one of
    // the two indicators is hidden at any moment.
    platform::Node& off = *toggle.Find(c.offIndicator);
    platform::Node* on = c.onIndicator != nullptr ? toggle.Find(c.onIndicator) : nullptr;

    rig.Tap(c.button);
    // The outer parentheses are required: a call binds tighter than .*, so without them the member
    // pointer itself would be called.
    EXPECT_EQ((rig.Sfx().*c.volume)(), 0.0f);
    EXPECT_TRUE(off.IsActiveSelf());
    if (on != nullptr) {
        EXPECT_FALSE(on->IsActiveSelf());
    }
    rig.Tap(c.button);
    EXPECT_EQ((rig.Sfx().*c.volume)(), 1.0f);
    EXPECT_FALSE(off.IsActiveSelf());
    if (on != nullptr) {
        EXPECT_TRUE(on->IsActiveSelf());
    }
    // Saving is forced here while the volume is back at 1, and the text must match the one read
    // before the first tap.
    rig.Persisters().SaveAll();
    EXPECT_EQ(rig.ReadData("coloring.txt"), savedBefore) << "toggles never reach the save file";
}

INSTANTIATE_TEST_SUITE_P(Toggles, MenuToggleTest,
                         ::testing::Values(ToggleCase{"Music", "MusicToggle", "MusicOff", "MusicOn",
                                                      &Vantor::Audio::SfxManager::GetBGMVolume},
                                           ToggleCase{"Sound", "SoundToggle", "SoundOff", nullptr,
                                                      &Vantor::Audio::SfxManager::GetVolume}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MenuSceneTest, ARunStartsWithTheSavedVolumesAndIndicatorsToMatch) {
    // The rig starts without a scene so that the save file is in place before the menu loads and
    // reads its volumes.
    MenuRig rig(false);
    ASSERT_TRUE(rig.Runtime().GetFiles().WriteAllText(
        rig.DataDir() / "coloring.txt",
        R"({"Ver":1,"Bgm":0,"Sfx":0.5,"IsFirstTime":[],"SelectedLevels":[]})"));
    rig.Load("Menu");
    EXPECT_EQ(rig.Sfx().GetBGMVolume(), 0.0f);
    EXPECT_EQ(rig.Sfx().GetVolume(), 0.5f);
    EXPECT_TRUE(rig.Find("MusicToggle/MusicOff").IsActiveSelf());
    // Being hidden, MusicOn is reached through its active parent.
    EXPECT_FALSE(rig.Find("MusicToggle").Find("MusicOn")->IsActiveSelf());
    // At 0.5 the off indicator stays hidden: a lowered volume still counts as on, while the
    // music's 0 counts as off.
    EXPECT_FALSE(rig.Find("SoundToggle").Find("SoundOff")->IsActiveSelf());

    // The music's volume of 0 is the music's alone: an effect plays at the effects' volume.
    rig.Sfx().PlaySound("pop");
    const auto& sources = rig.Sfx().GetSources();
    const auto pop = std::find_if(sources.begin(), sources.end(),
                                  [](const Vantor::Audio::CSound* s) { return s->GetAudioName() == "pop"; });
    ASSERT_NE(pop, sources.end());
    EXPECT_EQ((*pop)->GetVolume(), 0.5f);
}

} // namespace
} // namespace Mirabeck::Coloring::Testing
