/*
 * Runs the game as a separate process and judges it from outside, by its exit code, its printed
 * output and the files it leaves. Each test makes its own temporary folder for the data and
 * screenshots, so tests do not see each other's state. RunGame supplies the common options for
 * most of them; the data folder test writes its own shell command because it needs several copies
 * at once. A table of arguments, exit codes and messages drives the remaining cases through one
 * parameterised test.
 */
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Runs the game on the fixture assets with a fresh data folder and screenshots below dir.
testsupport::GameRun RunGame(const std::string& arguments, const testsupport::TempDir& dir) {
    return testsupport::RunHeadlessGame("--assets " + testsupport::FixturePath("app").string() +
                                        " --data-dir " + (dir.Path() / "data").string() +
                                        " --screenshot-dir " + (dir.Path() / "shots").string() + " " +
                                        arguments);
}

std::string Fixture(const char* name) {
    return testsupport::FixturePath(std::string("app/") + name).string();
}

TEST(Executable, ScriptedHeadlessRunWritesItsShotAndDump) {
    testsupport::TempDir dir;
    const testsupport::GameRun run = RunGame("--script " + Fixture("tap.script"), dir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shots" / "after-tap.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shots" / "tree.json"));
}

// The first copy plays the game's menu for a day on the data folder; it holds the lock once its first shot
// is written.
TEST(Executable, ASecondCopyOnADataFolderInUseIsRefusedAndACopyKilledBlocksNothing) {
    testsupport::TempDir dir;
    // The screenshot tells the shell loop that the first copy is up, and the wait of 86400 seconds
    // keeps that copy running until it is killed.
    dir.Write("long.script", "shot started\nwait 86400\n");
    const std::string copy = "GAME --headless --mute --data-dir " + (dir.Path() / "data").string();
    const std::string started = (dir.Path() / "shots" / "started.png").string();
    // The shell starts the first copy in the background and polls for its screenshot up to 1200
    // times at 0.1 s, about two minutes. The second copy then runs on the same data folder. kill
    // -0 sends no signal and only checks that the first copy still exists, while kill -9 gives it
    // no chance to clean up. The wait makes sure it has ended before the third copy starts, which
    // would otherwise race with its exit.
    const testsupport::GameRun run = testsupport::RunShell(
        copy + " --screenshot-dir " + (dir.Path() / "shots").string() + " --script " +
        (dir.Path() / "long.script").string() + " & first=$!; n=0; while [ ! -e " + started +
        " ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n + 1)); done; " + copy +
        " --frames 1; echo \"second: $?\"; kill -0 $first && echo 'first plays on'; kill -9 $first; "
        "wait $first; " +
        copy + " --frames 1; echo \"after the kill: $?\"");
    // The codes are read from the echoed text because one shell run covers several copies and has
    // only one exit code of its own.
    EXPECT_NE(run.output.find("second: 6"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("another copy of the game is playing on the data folder"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("first plays on"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("after the kill: 0"), std::string::npos) << run.output;
}

// The runtime logs a scene that cannot load; nobody says it again.
TEST(Executable, ASceneThatCannotLoadIsOneLine) {
    testsupport::TempDir dir;
    for (const char* scene : {"Missing", "Broken"}) {
        const testsupport::GameRun run = RunGame(std::string("--frames 1 --scene ") + scene, dir);
        EXPECT_EQ(run.exitCode, 3) << run.output;
        // Counting line ends catches a second report of the same failure, which the exit code
        // alone would not show.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

// One row of the table: arguments are appended to RunGame's common options, and message needs to
// be only a part of the output. An empty message is found in any output, which leaves just the
// exit code checked.
struct ExitCase {
    std::string arguments;
    int exitCode;
    std::string message;
};

class ExecutableExits : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExecutableExits, WithTheDocumentedCodeAndAClearMessage) {
    testsupport::TempDir dir;
    std::string arguments = GetParam().arguments;
    // The fixture path is known only at run time, so the table holds a marker of 8 characters that
    // is swapped here in a copy of the arguments. Only the first marker is replaced, so a row can
    // name one fixture this way.
    if (const auto at = arguments.find("FIXTURE/"); at != std::string::npos) {
        arguments.replace(at, 8, testsupport::FixturePath("app").string() + "/");
    }
    const testsupport::GameRun run = RunGame(arguments, dir);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

// In these rows 2 goes with a rejected option or script, 3 with a scene that cannot load and 1
// with a script whose expectation fails. 1e39 is refused as not finite because it exceeds the
// largest float, about 3.4e38. printf '%0200d' 7 makes 199 zeros and a 7, which must be shown as
// 60 characters, three dots and the last 20. Tests are named by position, Run0 onwards, so a row
// inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Runs, ExecutableExits,
    ::testing::Values(ExitCase{"--frames 3", 0, ""},
                      ExitCase{"--script FIXTURE/bad.script", 2, "line 2: expected \"tap POINT\""},
                      ExitCase{"--script FIXTURE/wrong-scene.script", 1, "expected scene \"Game\""},
                      ExitCase{"--scene Broken", 3, "NoSuchComponent"},
                      ExitCase{"--scene Missing --frames 1", 3, "Missing"},
                      ExitCase{"--screen 1080x1920junk", 2, "each from 64 to 8192"},
                      ExitCase{"--screen 1080x", 2, "WIDTHxHEIGHT"},
                      ExitCase{"--screen 63x1920", 2, "WIDTHxHEIGHT"},
                      ExitCase{"--no-such-option", 2, "no-such-option"},
                      // Each would leave the frame loop spinning for ever.
                      ExitCase{"--fixed-dt nan", 2, "--fixed-dt: expected a finite number, not nan"},
                      ExitCase{"--seconds nan", 2, "--seconds: expected a finite number, not nan"},
                      ExitCase{"--seconds 1e39", 2, "--seconds: expected a finite number, not 1e39"},
                      ExitCase{"--seconds -inf", 2, "expected a finite number, not -inf"},
                      ExitCase{"--window-scale nan", 2, "--window-scale: expected a finite number"},
                      ExitCase{"--frames 0", 2, "Value 0 not in range 1 to 2147483647"},
                      // A script is read no further than its limit, whatever the file.
                      ExitCase{"--script /dev/zero", 2, "\"/dev/zero\": larger than 1 MiB, not a script"},
                      // Values from the command line are shown escaped and cut to their head and tail.
                      ExitCase{"--scene \"$(printf 'Me\\033[2Jnu')\" --frames 1", 3,
                               R"(scene "Me\x1B[2Jnu" is not in)"},
                      ExitCase{"--scene $(printf '%0200d' 7) --frames 1", 3,
                               '"' + std::string(60, '0') + "..." + std::string(19, '0') + "7\" is not in"},
                      ExitCase{"--log-level \"$(printf 'lo\\033ud')\"", 2, R"(lo\x1Bud)"}),
    [](const auto& p) { return "Run" + std::to_string(p.index); });

} // namespace
