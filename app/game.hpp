#pragma once

#include "platform/core/log.hpp"
#include "platform/core/math.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct GameOptions {
    std::filesystem::path dataDir;
    std::filesystem::path picturesDir;
    std::filesystem::path assetsDir;
    platform::Vector2 screen{1080.0f, 1920.0f};
    float windowScale = 0.5f;
    // The window opens at the largest size of the screen's shape that fits the display, not at the screen
    // size times windowScale.
    bool fitWindowToDisplay = false;
    bool headless = false;
    std::filesystem::path script;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::optional<float> fixedDt;
    std::filesystem::path screenshotDir = "screenshots";
    bool mute = false;
    std::string scene = "Menu";
    // Log lines from this level up are shown on the console.
    platform::LogLevel logLevel = platform::LogLevel::Warning;
    // Every generator and identifier of the run draws from it; without it, from the clock.
    std::optional<std::uint64_t> seed;
};

// Exit codes of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitBadScript = 2; // also a bad command line
inline constexpr int kExitBadScene = 3;
inline constexpr int kExitNoDisplay = 4;    // a window was asked for, but no display answers
inline constexpr int kExitError = 5;        // an unexpected error stopped the run (after the last save)
inline constexpr int kExitFolderInUse = 6;  // another copy of the game plays on the data folder
inline constexpr int kExitSignalBase = 128; // plus the number of the signal that ended the run (saved)

// Runs the game in a window, or headless when asked or when there is no display, until the window closes,
// the script ends or the frame or time limit is reached; the pause notification comes last, as when an
// application is sent away, so everything is saved.
int RunGame(const GameOptions& options);

} // namespace app
