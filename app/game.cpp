/*
 * Runs a whole session: reads the script, locks the data folder, builds the runtime and, unless
 * headless, a window, then loads the first scene and loops. A turn of the loop looks for a stop
 * signal, takes window events, steps the script and then the runtime, and in a window lets
 * FramePacer choose the wait. The locals of RunGame() depend on their order of declaration, since
 * they are destroyed in reverse. Failures before the loop return their own exit codes.
 */
#include "app/game.hpp"

#include "app/components.hpp"
#include "app/frame_pacer.hpp"
#include "app/script_runner.hpp"
#include "app/stop_signals.hpp"
#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"
#include "platform/device/display.hpp"
#include "platform/device/sdl_audio_backend.hpp"
#include "platform/device/window.hpp"
#include "platform/io/files.hpp"
#include "platform/io/folder_lock.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace app {

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
// Caps the measured time of one window frame: a stall of 2 s steps the game by 0.1 s, so timers
// and motion do not leap.
constexpr float kLongestWindowFrame = 0.1f;
// A headless run with no script and no limit shows one second.
constexpr int kDefaultHeadlessFrames = 60;
// Far above any script written by hand or tool.
constexpr std::size_t kLargestScript = 1 << 20;
// Seconds a paused window run with nothing left to play waits for an event before it looks for a signal.
constexpr float kPausedWait = 0.25f;

// An empty list means no script was asked for, while nullopt means it failed and the reason is
// already on the console, so the caller only picks the exit code.
std::optional<std::vector<ScriptCommand>> ReadScript(const std::filesystem::path& path) {
    if (path.empty()) {
        return std::vector<ScriptCommand>{};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read the script " << platform::Quoted(path.string()) << '\n';
        return std::nullopt;
    }
    // Read no further than the limit: the path may name a device that never ends.
    std::string text(kLargestScript + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // The buffer holds one byte more than the limit, so a script of exactly 1048576 bytes passes,
    // while one byte more shows that the file goes on.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestScript) {
        std::cerr << platform::Quoted(path.string()) << ": larger than " << (kLargestScript >> 20)
                  << " MiB, not a script\n";
        return std::nullopt;
    }
    auto parsed = ParseScript(text);
    if (!parsed.Ok()) {
        std::cerr << platform::Quoted(path.string()) << ": " << parsed.ErrorMessage() << '\n';
        return std::nullopt;
    }
    return std::move(parsed).Value();
}

// Stops a run at --frames or --seconds.
struct Limit {
    std::optional<int> frames;
    std::optional<float> seconds;
    bool Reached(std::uint64_t frame, float time) const {
        return (frames && static_cast<int>(frame) >= *frames) || (seconds && time >= *seconds);
    }
};

// Pauses the runtime when the scope is left, by return or by exception, unless it is paused
// already. The destructor catches the error because an exception that leaves a destructor ends the
// program at once.
struct PauseAtEnd {
    explicit PauseAtEnd(platform::Runtime& r) : runtime(r) {}
    PauseAtEnd(const PauseAtEnd&) = delete;
    PauseAtEnd& operator=(const PauseAtEnd&) = delete;
    ~PauseAtEnd() {
        try {
            if (!runtime.IsPaused()) {
                runtime.SetPaused(true);
            }
        } catch (const std::exception& error) {
            std::cerr << "the last save failed: " << error.what() << '\n';
        }
    }
    platform::Runtime& runtime;
};

} // namespace

int RunGame(const GameOptions& options) {
    const auto commands = ReadScript(options.script);
    if (!commands) {
        return kExitBadScript;
    }
    const bool headless = options.headless || !platform::HasDisplay();
    platform::RuntimeOptions runtimeOptions;
    runtimeOptions.assetsDir = options.assetsDir;
    runtimeOptions.dataDir = options.dataDir.empty() ? platform::Files::DefaultDataPath() : options.dataDir;
    // Declared before the runtime and so released after it: the last save still runs under the
    // lock. Only InUse stops the run; any other state lets it go on.
    const platform::FolderLock folderLock(runtimeOptions.dataDir);
    if (folderLock.GetState() == platform::FolderLock::State::InUse) {
        std::cerr << "another copy of the game is playing on the data folder "
                  << platform::Quoted(runtimeOptions.dataDir.string()) << '\n';
        return kExitFolderInUse;
    }
    CatchStopSignals();
    runtimeOptions.picturesDir = options.picturesDir;
    runtimeOptions.screenSize = options.screen;
    runtimeOptions.seed = options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Outlives the runtime whose listener counts into it.
    std::uint64_t sceneSwitches = 0;
    platform::Runtime runtime(runtimeOptions);
    // The pause notification saves the picture, so it comes however the run ends, an error included.
    const PauseAtEnd pauseAtEnd{runtime};
    runtime.GetLog().SetEcho(true, options.logLevel);
    RegisterGameComponents(runtime.GetRegistry());

    std::unique_ptr<platform::Window> window;
    if (!headless) {
        auto opened = platform::Window::Open(
            options.screen, options.fitWindowToDisplay ? std::nullopt : std::optional(options.windowScale),
            runtime.GetLog());
        if (!opened.Ok()) {
            std::cerr << opened.ErrorMessage() << '\n';
            return kExitNoDisplay;
        }
        window = std::move(opened).Value();
        runtime.SetScreenSize(window->GetPixelSize());
        if (!options.mute) {
            runtime.SetAudioBackend(std::make_unique<platform::SdlAudioBackend>(runtime.GetLog()));
        }
    }
    auto renderer = window != nullptr
                        ? std::make_unique<platform::ScreenRenderer>(window->GetRenderer(), runtime.GetLog())
                        : std::make_unique<platform::ScreenRenderer>(static_cast<int>(options.screen.x),
                                                                     static_cast<int>(options.screen.y),
                                                                     runtime.GetLog());
    runtime.SetFrameRenderer(renderer.get());
    runtime.AddSceneLoadedListener([&sceneSwitches](int) { ++sceneSwitches; });

    if (!runtime.LoadScene(options.scene).Ok()) { // the runtime's log has shown why
        return kExitBadScene;
    }

    ScriptRunner runner(
        *commands, runtime,
        [&]() {
            renderer->RequestFrame();
            renderer->RenderFrame(runtime);
            return renderer->ReadScreen();
        },
        options.screenshotDir, [&]() { return renderer->GetDrawnFrames(); });
    Limit limit{options.frames, options.seconds};
    // Such a run has neither a window to close nor a script to finish. With --fixed-dt 0.1 the 60
    // frames make 6 seconds of game time.
    if (headless && commands->empty() && !limit.frames && !limit.seconds) {
        limit.frames = kDefaultHeadlessFrames;
    }

    int exitCode = kExitOk;
    FramePacer pacer(window != nullptr ? window->GetRefreshPeriod() : kHeadlessStep);
    // Starts at the present count, so that scenes loaded before the loop do not make its first
    // frame count as a switch.
    std::uint64_t pacedSwitches = sceneSwitches;
    auto last = std::chrono::steady_clock::now();
    while (true) {
        // A paused window run waits for the event that brings it back, or only steps its script on; it
        // looks for a signal between waits, which a signal does not end.
        if (window != nullptr && runtime.IsPaused()) {
            window->WaitForEvent(runner.IsDone() ? kPausedWait : FramePacer::kIdleStep);
        }
        // Leaving through break keeps the normal end of the run, with its save. SIGINT, number 2,
        // gives exit code 130.
        if (const int stop = StopSignal(); stop != 0) {
            exitCode = kExitSignalBase + stop;
            break;
        }
        const auto frameStart = std::chrono::steady_clock::now();
        // A fixed step wins in both modes, and a headless run otherwise steps 1/60 s however long
        // the frame took. Only a window run measures, so time spent waiting counts too, up to the
        // cap.
        float dt = options.fixedDt.value_or(kHeadlessStep);
        if (window != nullptr && !options.fixedDt) {
            dt = std::min(std::chrono::duration<float>(frameStart - last).count(), kLongestWindowFrame);
        }
        last = frameStart;
        if (window != nullptr) {
            if (!window->PollEvents(runtime, dt)) {
                break;
            }
            if (window->TakeRedraw()) {
                renderer->RequestFrame();
            }
        }
        // Runs before the pause check below, so that a script can go on, and resume the game,
        // while a window run is paused.
        const ScriptStatus status = runner.BeforeFrame(dt);
        if (status == ScriptStatus::Failed) {
            std::cerr << runner.GetFailure() << '\n';
            exitCode = kExitFailed;
            break;
        }
        // A script ends the run when it is done, unless a frame or time limit says how long to run.
        const bool scriptDone = status == ScriptStatus::Finished && !commands->empty();
        // The limit is looked at before the step: with --frames 3 the run ends as soon as the
        // count is 3, without another step.
        if ((scriptDone && !limit.frames && !limit.seconds) ||
            limit.Reached(runtime.GetFrameCount(), runtime.GetTime())) {
            break;
        }
        if (window == nullptr) {
            runtime.Step(dt);
            continue;
        }
        if (runtime.IsPaused()) {
            continue;
        }
        // Taken after the script has run, so frames drawn for its shots do not count as drawn by
        // the step.
        const std::uint64_t drawn = renderer->GetDrawnFrames();
        runtime.Step(dt);
        const FramePacer::Frame frame{renderer->GetDrawnFrames() != drawn, runtime.GetInput().IsActive(),
                                      sceneSwitches != pacedSwitches};
        pacedSwitches = sceneSwitches;
        // The time passed in includes events and script. At 60 Hz a busy frame that took 5 ms
        // sleeps about 11.7 ms more; one that switched scenes does not wait.
        const FramePacer::Wait wait = pacer.Next(
            frame, std::chrono::duration<float>(std::chrono::steady_clock::now() - frameStart).count());
        if (wait.endsOnEvent) {
            window->WaitForEvent(wait.seconds);
        } else {
            platform::SleepBetweenFrames(wait.seconds);
        }
    }
    return exitCode;
}

} // namespace app
