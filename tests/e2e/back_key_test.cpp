#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

// Escape, which a phone's back key also gives, acts as each scene's home button.
namespace {

struct BackCase {
    const char* name;
    const char* scene;
    const char* script;
};

class BackKey : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKey, LeadsWhereTheHomeButtonDoes) {
    testsupport::TempDir dir;
    const auto script = dir.Path() / "back.script";
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before the game starts.
    std::ofstream(script) << GetParam().script;
    // Data and screenshots go below the test's own temporary folder, so no case sees what another
    // one saved.
    const testsupport::GameRun run = testsupport::RunHeadlessGame(
        "--scene " + std::string(GetParam().scene) + " --script " + script.string() + " --data-dir " +
        (dir.Path() / "data").string() + " --screenshot-dir " + (dir.Path() / "shots").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BackKey,
    ::testing::Values(
        BackCase{"MenuStays", "Menu", "wait 0.3\nkey Escape\nwait 1\nexpect-scene Menu\n"},
        BackCase{"LevelSelectToMenu", "LevelSelect", "wait 0.3\nkey Escape\nwait 1\nexpect-scene Menu\n"},
        BackCase{"GameToLevelSelect", "Game", "wait 0.3\nkey Escape\nwait 1\nexpect-scene LevelSelect\n"},
        // With the reset question open, the key answers "no" and the picture stays.
        BackCase{"GameQuestionAnsweredNo", "Game",
                 "wait 0.3\ntap @Delete\nwait 0.5\nkey Escape\nwait 0.5\nexpect-scene Game\n"
                 "key Escape\nwait 1\nexpect-scene LevelSelect\n"},
        BackCase{"StickerToLevelSelect", "Sticker",
                 "wait 0.3\nkey Escape\nwait 1\nexpect-scene LevelSelect\n"},
        // With the grown-up check open, the key closes it and the scene stays.
        BackCase{"StickerCheckClosedFirst", "Sticker",
                 "wait 0.3\ntap @MoreGames\nwait 0.3\nkey Escape\nwait 0.5\nexpect-scene Sticker\n"
                 "key Escape\nwait 1\nexpect-scene LevelSelect\n"}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
