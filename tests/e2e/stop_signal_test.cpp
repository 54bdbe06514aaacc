#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

struct StopCase {
    const char* name;
    int number;
};

class StopSignal : public ::testing::TestWithParam<StopCase> {};

// The run colours the face, then plays on until the signal; a shell that starts it in the background
// leaves SIGINT ignored, so the game is started with it at its default.
TEST_P(StopSignal, SavesThePictureAndExitsWith128PlusTheSignal) {
    testsupport::TempDir dir;
    dir.Write("tap.script", "wait 0.2\ntap @Picture 0.5 0.4\nwait 0.1\nshot coloured\nwait 86400\n");
    const fs::path data = dir.Path() / "data";
    const std::string coloured = (dir.Path() / "shots" / "coloured.png").string();
    const testsupport::GameRun run = testsupport::RunShell(
        "env --default-signal=INT GAME --headless --mute --scene Game --script " +
        (dir.Path() / "tap.script").string() + " --data-dir " + data.string() + " --screenshot-dir " +
        (dir.Path() / "shots").string() + " & game=$!; n=0; while [ ! -e " + coloured +
        " ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n + 1)); done; kill -" + GetParam().name +
        " $game; wait $game");
    EXPECT_EQ(run.exitCode, 128 + GetParam().number) << run.output;
    const platform::Texture artwork = testsupport::ReadPngFile(data / "texture0_0.png");
    ASSERT_EQ(artwork.GetWidth(), 2000);
    EXPECT_NEAR(artwork.GetPixel(1000, 900).r, 0.93f, 0.01f) << "the tapped face";
}

// Leaving for the sticker scene writes the picture off the frame; a run that ends in the next frames still
// ends with its files whole and coloured.
TEST(RunEnd, WaitsForThePictureWrittenAsTheSceneWasLeft) {
    testsupport::TempDir dir;
    dir.Write("leave.script", "wait 0.2\ntap @Picture 0.5 0.4\nwait 0.1\ntap @ToSticker\nwait 0.1\n"
                              "expect-scene Sticker\n");
    const fs::path data = dir.Path() / "data";
    const testsupport::GameRun run = testsupport::RunShell(
        "GAME --headless --mute --scene Game --script " + (dir.Path() / "leave.script").string() +
        " --data-dir " + data.string() + " --screenshot-dir " + (dir.Path() / "shots").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const platform::Texture artwork = testsupport::ReadPngFile(data / "texture0_0.png");
    ASSERT_EQ(artwork.GetWidth(), 2000);
    EXPECT_NEAR(artwork.GetPixel(1000, 900).r, 0.93f, 0.01f) << "the tapped face";
    EXPECT_EQ(testsupport::ReadPngFile(data / "thumb0_0.png").GetWidth(), 210);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(StopCase{"TERM", SIGTERM}, StopCase{"INT", SIGINT},
                                           StopCase{"HUP", SIGHUP}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
