#include "platform/core/math.hpp"
#include "platform/media/texture.hpp"
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"
#include "testing/x_server.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

// The game in a real window on a virtual X server, driven by scripts and, for resizing, by xdotool.
namespace {

namespace fs = std::filesystem;
using platform::Texture;

class WindowPlay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_x.Display().empty()) << m_x.Problem(); }

    fs::path Shots() const { return m_dir.Path() / "shots"; }

    // Writes the script and runs the game on it in a window; `during` runs in the shell meanwhile, with
    // WINDOW standing for the game window's id.
    testsupport::GameRun Play(const std::string& scene, const std::string& script,
                              const std::string& during = "", const std::string& options = "") {
        const fs::path file = m_dir.Path() / "play.script";
        std::ofstream(file) << script;
        // The points and sizes the tests use are those of the half-size window, whatever the display.
        std::string game = "GAME --mute --window-scale 0.5 " + options + " --scene " + scene + " --script " +
                           file.string() + " --data-dir " + (m_dir.Path() / "data").string() +
                           " --screenshot-dir " + Shots().string();
        std::string helper;
        if (!during.empty()) {
            helper =
                "WINDOW=$(xdotool search --sync --name 'Mirabeck Colouring' | head -n 1); " + during + "; ";
        }
        // The display's libraries keep memory to the end on purpose; the leak check would count it.
        return testsupport::RunShell("export DISPLAY=" + m_x.Display() + " ASAN_OPTIONS=detect_leaks=0; " +
                                     game + " & game=$!; " + helper + "wait $game");
    }

    // A shell command that runs once the game has written the named file of its screenshot folder.
    std::string AfterShot(const char* name, const std::string& command) const {
        return "until [ -e " + (Shots() / name).string() + " ]; do sleep 0.1; done; " + command;
    }

    nlohmann::json ReadJson(const char* name) const {
        std::ifstream in(Shots() / name);
        return nlohmann::json::parse(in, nullptr, false);
    }

    testsupport::XServer m_x;
    testsupport::TempDir m_dir;
};

class WindowIdle : public WindowPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowIdle, DrawsAlmostNothingWhileStillAndNothingWhilePaused) {
    const testsupport::GameRun run = Play(GetParam(), "wait 1.5\n"
                                                      "dump frames\n"
                                                      "wait 3\n"
                                                      "dump frames\n"
                                                      "pause\n"
                                                      "wait 1\n"
                                                      "dump frames\n"
                                                      "resume\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json dumps = ReadJson("frames.json")["dumps"];
    ASSERT_EQ(dumps.size(), 3u);
    const double stillSeconds = dumps[1]["time"].get<double>() - dumps[0]["time"].get<double>();
    const auto stillFrames = dumps[1]["drawn"].get<int>() - dumps[0]["drawn"].get<int>();
    EXPECT_GT(stillSeconds, 2.5);
    EXPECT_LT(stillFrames / stillSeconds, 5.0) << dumps.dump();
    EXPECT_EQ(dumps[2]["drawn"], dumps[1]["drawn"]) << "drawn while paused: " << dumps.dump();
    EXPECT_GT(dumps[0]["drawn"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowIdle, ::testing::Values("Menu", "LevelSelect", "Game"));

// Clouds, the plane, the dog's tail and the pulsing button move until the scene has been left alone for a
// while; then it rests and draws almost nothing, and a tap sets it moving again.
TEST_F(WindowPlay, TheStickerSceneRestsAfterTwentyStillSecondsAndWakesOnATap) {
    const testsupport::GameRun run = Play("Sticker", "wait 1\n"
                                                     "dump frames\n"
                                                     "wait 2\n"
                                                     "dump frames\n"
                                                     "wait 19\n"
                                                     "dump frames\n"
                                                     "wait 3\n"
                                                     "dump frames\n"
                                                     "tap 540 1100\n"
                                                     "wait 1\n"
                                                     "dump frames\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json dumps = ReadJson("frames.json")["dumps"];
    ASSERT_EQ(dumps.size(), 5u);
    const auto rate = [&dumps](std::size_t from) {
        return (dumps[from + 1]["drawn"].get<double>() - dumps[from]["drawn"].get<double>()) /
               (dumps[from + 1]["time"].get<double>() - dumps[from]["time"].get<double>());
    };
    // Moving is well above the rest's bound even where software drawing under the sanitizers on a loaded
    // machine keeps the window near 15 frames a second.
    EXPECT_GT(rate(0), 8.0) << "moving before the rest: " << dumps.dump();
    EXPECT_LT(rate(2), 5.0) << "at rest: " << dumps.dump();
    EXPECT_GT(rate(3), 8.0) << "moving again after the tap: " << dumps.dump();
}

TEST_F(WindowPlay, ADisplayThatDoesNotAnswerEndsTheRunInOneLineNamingIt) {
    // A display number past any the test servers take. The desktop bus library keeps memory to the end
    // on purpose; the leak check would count it.
    const testsupport::GameRun run =
        testsupport::RunShell("DISPLAY=:987 ASAN_OPTIONS=detect_leaks=0 timeout 10 GAME --mute --data-dir " +
                              (m_dir.Path() / "d").string());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("DISPLAY=:987"), std::string::npos) << run.output;
}

TEST_F(WindowPlay, NoSoundDeviceIsOneLineAndTheGamePlaysOnInSilence) {
    // A sound device name that no sound system has; the sound library would say so in lines of its own.
    const testsupport::GameRun run =
        testsupport::RunShell("DISPLAY=" + m_x.Display() +
                              " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device " +
                              "timeout 20 GAME --frames 30 --data-dir " + (m_dir.Path() / "d").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("no sound device, playing silently"), std::string::npos) << run.output;
}

// The bounding box of the pixels near `colour` inside the top-right third of the picture.
platform::Rect BoxOf(const Texture& shot, platform::Color colour) {
    int x0 = shot.GetWidth();
    int y0 = shot.GetHeight();
    int x1 = -1;
    int y1 = -1;
    for (int y = shot.GetHeight() * 2 / 3; y < shot.GetHeight(); ++y) {
        for (int x = shot.GetWidth() * 2 / 3; x < shot.GetWidth(); ++x) {
            const platform::Color c = shot.GetPixel(x, y);
            if (std::abs(c.r - colour.r) < 0.04f && std::abs(c.g - colour.g) < 0.04f &&
                std::abs(c.b - colour.b) < 0.04f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

constexpr const char* kToLandscape = "xdotool windowsize $WINDOW 1600 900";

TEST_F(WindowPlay, TheMenuSunStaysRoundInPortraitAndLandscape) {
    // Each resize waits for the shot before it: a loaded machine's frames run the game's clock slower than
    // the shell's.
    const testsupport::GameRun run = Play("Menu", "wait 1\nshot tall\nwait 3\nshot wide\nwait 3\nshot back\n",
                                          AfterShot("tall.png", kToLandscape) + "; " +
                                              AfterShot("wide.png", "xdotool windowsize $WINDOW 540 960"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const platform::Color sun{1.0f, 224.0f / 255.0f, 102.0f / 255.0f, 1.0f};
    for (const char* name : {"tall", "wide", "back"}) {
        const Texture shot = testsupport::ReadPngFile(Shots() / (std::string(name) + ".png"));
        const platform::Rect box = BoxOf(shot, sun);
        EXPECT_GT(box.width, 20.0f) << name << ": no sun";
        EXPECT_NEAR(box.width / box.height, 1.0f, 0.08f) << name << ": " << box.width << " x " << box.height;
    }
    EXPECT_EQ(testsupport::ReadPngFile(Shots() / "wide.png").GetWidth(), 1600);
    EXPECT_EQ(testsupport::ReadPngFile(Shots() / "back.png").GetWidth(), 540);
}

// With a mouse and no touch screen the check asks for an arrow key, shown by its icon, held with the
// circle. The key is drawn at random, so each arrow is tried in turn; the wrong ones and the mouse alone
// must not pass. The circle is at (300, 0) of the 1080 x 1920 screen, in the half-size window.
TEST_F(WindowPlay, TheGrownUpCheckPassesAMouseHoldWithItsKeyAndNotTheMouseAlone) {
    const testsupport::GameRun run =
        Play("Menu", "wait 1\ntap @MoreGames\nwait 18\n",
             "sleep 2; xdotool mousemove --window $WINDOW 420 480 mousedown 1; sleep 2.6; xdotool mouseup 1; "
             "echo mouse alone let go; "
             "for key in Up Down Left Right; do "
             "xdotool keydown $key mousedown 1; sleep 2.6; xdotool mouseup 1 keyup $key; sleep 0.2; done",
             "--log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string opened = "opening link https://mirabeck.example/more-games";
    const auto at = run.output.find(opened);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(opened, at + 1), std::string::npos) << "once only: " << run.output;
    EXPECT_LT(run.output.find("mouse alone let go"), at) << run.output;
}

// The height of the colouring scene's main group in screenshot pixels, from a tree dump.
float MainHeight(const nlohmann::json& nodes) {
    for (const nlohmann::json& node : nodes) {
        if (node["path"] == "Canvas/Main") {
            return node["rect"][3].get<float>();
        }
        if (const float found = MainHeight(node["children"]); found > 0.0f) {
            return found;
        }
    }
    return 0.0f;
}

// Closing the terminal that started the game hangs it up: the picture is saved as when the window closes.
TEST_F(WindowPlay, AHangUpSavesThePictureAndExitsWith129) {
    const std::string coloured = (Shots() / "coloured.png").string();
    const testsupport::GameRun run =
        Play("Game", "wait 0.3\ntap @Picture 0.5 0.4\nwait 0.1\nshot coloured\nwait 86400\n",
             "n=0; while [ ! -e " + coloured +
                 " ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n + 1)); done; "
                 "kill -HUP $game");
    EXPECT_EQ(run.exitCode, 129) << run.output;
    const Texture artwork = testsupport::ReadPngFile(m_dir.Path() / "data" / "texture0_0.png");
    ASSERT_EQ(artwork.GetWidth(), 2000);
    EXPECT_NEAR(artwork.GetPixel(1000, 900).r, 0.93f, 0.01f) << "the tapped face";
}

TEST_F(WindowPlay, TheColouringSceneIsLaidOutAgainAfterAResize) {
    const testsupport::GameRun run =
        Play("Game", "wait 4\ndump tree\n", std::string("sleep 2; ") + kToLandscape);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Landscape 1600 x 900: the 1920-unit main group at the squarer screens' 0.8, in a canvas of 900 / 1920.
    EXPECT_NEAR(MainHeight(ReadJson("tree.json")["nodes"]), 1920.0f * 0.8f * 900.0f / 1920.0f, 2.0f);
}

// The window starts centred on the 1920-pixel-wide screen at 540 x 960; grown where it stands to 1600 x 900
// it would reach past the screen's right edge, and the centred scene would show right of centre.
TEST_F(WindowPlay, AWindowGrownPastTheScreenEdgeMovesBackAndShowsTheSceneCentred) {
    const std::string root = (m_dir.Path() / "root.png").string();
    const testsupport::GameRun run =
        Play("Game", "wait 4\n",
             "sleep 2; xdotool windowsize $WINDOW 1600 900; sleep 1; xdotool getwindowgeometry $WINDOW; "
             "import -window root " +
                 root);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto at = run.output.find("Position: ");
    ASSERT_NE(at, std::string::npos) << run.output;
    const int x = std::stoi(run.output.substr(at + 10));
    const int y = std::stoi(run.output.substr(run.output.find(',', at) + 1));
    EXPECT_GE(x, 0) << run.output;
    EXPECT_LE(x + 1600, 1920) << run.output;
    // The white picture frame, a third of the way down the window, is centred in it on the screen.
    const Texture shot = testsupport::ReadPngFile(root);
    const int row = shot.GetHeight() - 1 - (y + 300);
    int left = shot.GetWidth();
    int right = -1;
    for (int px = 0; px < shot.GetWidth(); ++px) {
        const platform::Color c = shot.GetPixel(px, row);
        if (c.r == 1.0f && c.g == 1.0f && c.b == 1.0f) {
            left = std::min(left, px);
            right = std::max(right, px);
        }
    }
    ASSERT_GT(right - left, 300) << "no picture frame on the screen";
    EXPECT_NEAR((left + right) / 2.0, x + 800.0, 2.0);
}

TEST_F(WindowPlay, AFreshAndAReloadedPictureShowTheSameFillAlike) {
    const testsupport::GameRun run = Play("Game", "wait 0.5\n"
                                                  "tap @Picture 0.5 0.4\n"
                                                  "wait 0.5\n"
                                                  "shot fresh\n"
                                                  "tap @Home\n"
                                                  "wait 1\n"
                                                  "expect-scene LevelSelect\n"
                                                  "tap @Page1/Slot1\n"
                                                  "wait 1\n"
                                                  "expect-scene Game\n"
                                                  "shot reloaded\n"
                                                  "dump tree\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Texture fresh = testsupport::ReadPngFile(Shots() / "fresh.png");
    const Texture reloaded = testsupport::ReadPngFile(Shots() / "reloaded.png");
    ASSERT_EQ(fresh.GetWidth(), reloaded.GetWidth());
    const nlohmann::json tree = ReadJson("tree.json");
    // The picture's on-screen rectangle, read from the second visit's tree.
    const std::function<nlohmann::json(const nlohmann::json&)> find = [&](const nlohmann::json& nodes) {
        for (const nlohmann::json& node : nodes) {
            const std::string path = node["path"];
            if (path.ends_with("/Picture")) {
                return node["rect"];
            }
            if (nlohmann::json found = find(node["children"]); !found.is_null()) {
                return found;
            }
        }
        return nlohmann::json();
    };
    const nlohmann::json rect = find(tree["nodes"]);
    ASSERT_FALSE(rect.is_null());
    const int left = static_cast<int>(rect[0].get<float>()) + 2;
    const int right = static_cast<int>(rect[0].get<float>() + rect[2].get<float>()) - 2;
    const int top = fresh.GetHeight() - static_cast<int>(rect[1].get<float>()) - 2;
    const int bottom = fresh.GetHeight() - static_cast<int>(rect[1].get<float>() + rect[3].get<float>()) + 2;
    ASSERT_GT(right - left, 50);
    float worst = 0.0f;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const platform::Color a = fresh.GetPixel(x, y);
            const platform::Color b = reloaded.GetPixel(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(worst, 2.0f / 255.0f);
}

} // namespace
