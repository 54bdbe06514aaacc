#include "app/asset_folder.hpp"
#include "app/command_line_checks.hpp"
#include "app/component_reference.hpp"
#include "app/game.hpp"
#include "platform/core/quoted.hpp"
#include "platform/io/executable_folder.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <optional>
#include <string_view>

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
// Heap blocks of this size and larger are mapped on their own.
constexpr int kOwnMappingBytes = 1 << 20;

// A whole number that is all of `text`.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Exactly "WxH" -> a screen size in pixels.
std::string ParseScreen(std::string_view text, platform::Vector2& out) {
    const std::size_t x = text.find_first_of("xX");
    const auto w = x != std::string_view::npos ? ParseSide(text.substr(0, x)) : std::nullopt;
    const auto h = x != std::string_view::npos ? ParseSide(text.substr(x + 1)) : std::nullopt;
    const auto fits = [](std::optional<int> side) {
        return side && *side >= kSmallestSide && *side <= kLargestSide;
    };
    if (!fits(w) || !fits(h)) {
        return "expected WIDTHxHEIGHT in pixels, each from " + std::to_string(kSmallestSide) + " to " +
               std::to_string(kLargestSide) + ", such as 1080x1920";
    }
    out = {static_cast<float>(*w), static_cast<float>(*h)};
    return {};
}

platform::LogLevel ToLogLevel(const std::string& name) {
    return name == "info"    ? platform::LogLevel::Info
           : name == "error" ? platform::LogLevel::Error
                             : platform::LogLevel::Warning;
}

int RunCommandLine(int argc, char** argv) {
    app::GameOptions options;
    CLI::App cli{"Mirabeck Colouring: a colouring game for children."};
    cli.set_version_flag("--version", std::string("mirabeck-coloring ") + MIRABECK_VERSION);
    std::string screen = "1080x1920";
    int frames = 0;
    float seconds = 0.0f;
    float fixedDt = 0.0f;
    std::uint64_t seed = 0;
    cli.add_option("--data-dir", options.dataDir,
                   "folder for saves and pictures (default: the user's data folder)");
    cli.add_option("--pictures-dir", options.picturesDir,
                   "folder for screen captures (default: Mirabeck Colouring in the user's Pictures folder)");
    cli.add_option("--assets", options.assetsDir,
                   "assets folder with scenes/, templates/ and resources/ (default: beside the executable)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screen", screen, "screen size in pixels, WxH")->capture_default_str();
    cli.add_option("--window-scale", options.windowScale, "window size as a share of the screen size")
        ->check(app::FiniteNumber())
        ->check(CLI::Range(0.1f, 4.0f))
        ->capture_default_str();
    cli.add_flag("--headless", options.headless, "run without a window or sound device");
    cli.add_option("--script", options.script, "input script to play")->check(CLI::ExistingFile);
    auto* framesOption =
        cli.add_option("--frames", frames, "stop after this many frames")->check(CLI::Range(1, INT_MAX));
    auto* secondsOption = cli.add_option("--seconds", seconds, "stop after this much game time")
                              ->check(app::FiniteNumber())
                              ->check(CLI::PositiveNumber);
    auto* dtOption = cli.add_option("--fixed-dt", fixedDt, "seconds per frame (headless default 1/60)")
                         ->check(app::FiniteNumber())
                         ->check(CLI::Range(0.001f, 0.1f));
    cli.add_option("--screenshot-dir", options.screenshotDir, "where shots and dumps of a script go")
        ->capture_default_str();
    auto* seedOption = cli.add_option("--seed", seed,
                                      "seed of every generator and identifier, for runs that repeat exactly");
    cli.add_flag("--mute", options.mute, "play no sound");
    cli.add_option("--scene", options.scene, "scene to start at")->capture_default_str();
    bool components = false;
    cli.add_flag("--components", components, "print the reference of every component type a scene may name");
    std::string logLevel = "warning";
    cli.add_option("--log-level", logLevel, "lowest level shown: info, warning or error")
        ->check(CLI::IsMember({"info", "warning", "error"}))
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and friends end well; every other problem with the command line is a usage error.
        if (e.get_exit_code() == 0) {
            return cli.exit(e);
        }
        // The message repeats the value given, which may be anything.
        std::fprintf(stderr, "%s\nRun with --help for more information.\n",
                     platform::Escaped(e.what()).c_str());
        return app::kExitBadScript;
    }
    if (components) {
        return app::PrintComponentReference();
    }
    options.logLevel = ToLogLevel(logLevel);
    // A window size asked for is kept exactly; otherwise the window fits the display.
    options.fitWindowToDisplay = cli.count("--screen") == 0 && cli.count("--window-scale") == 0;
    if (const std::string problem = ParseScreen(screen, options.screen); !problem.empty()) {
        std::fprintf(stderr, "--screen: %s\n", problem.c_str());
        return app::kExitBadScript;
    }
    if (options.assetsDir.empty()) {
        options.assetsDir =
            app::FindAssets(platform::ExecutableFolder(), {MIRABECK_INSTALLED_ASSETS, MIRABECK_BUILT_ASSETS});
        if (options.assetsDir.empty()) {
            std::fprintf(stderr, "no assets found beside the executable; name their folder with --assets\n");
            return app::kExitBadScene;
        }
    }
    // Folders are taken from where the command was given, whatever the host resolves relative paths against.
    for (std::filesystem::path* path : {&options.assetsDir, &options.dataDir, &options.picturesDir,
                                        &options.screenshotDir, &options.script}) {
        if (!path->empty()) {
            *path = std::filesystem::absolute(*path);
        }
    }
    if (*framesOption) {
        options.frames = frames;
    }
    if (*secondsOption) {
        options.seconds = seconds;
    }
    if (*dtOption) {
        options.fixedDt = fixedDt;
    }
    if (*seedOption) {
        options.seed = seed;
    }
    return app::RunGame(options);
}

} // namespace

// Nothing may abort the program: an error the run did not expect ends it with a message and a code.
int main(int argc, char** argv) {
    // Pictures, their working copies and their uploads are megabyte buffers made and freed with every
    // scene. Each gets a mapping of its own, so freeing one gives its memory back; left to itself the
    // allocator soon keeps such buffers in the heap, whose holes keep the size of the largest scene seen.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    try {
        return RunCommandLine(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "stopped by an unexpected error: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "stopped by an unexpected error\n");
    }
    return app::kExitError;
}
