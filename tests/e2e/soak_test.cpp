#include "app/components.hpp"
#include "app/script.hpp"
#include "app/script_runner.hpp"
#include "coloring/game_data.hpp"
#include "monetization/rate/rate_persister_data.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"
#include "platform/media/png.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/ptd_persister_data.hpp"
#include "testing/test_runtime.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app::CommandKind;
using app::ScriptCommand;
using platform::Vector2;

constexpr float kDt = 1.0f / 60.0f;

// Steps of the soak for each seed: MIRABECK_SOAK_STEPS, else 600 (a long run: MIRABECK_SOAK_STEPS=100000).
int SoakSteps() {
    const char* steps = std::getenv("MIRABECK_SOAK_STEPS");
    return steps != nullptr && std::atoi(steps) > 0 ? std::atoi(steps) : 600;
}

// The seeds of the soak, one run each: MIRABECK_SOAK_SEEDS ("21 22 23", the default), each different input.
std::vector<std::uint64_t> SoakSeeds() {
    const char* listed = std::getenv("MIRABECK_SOAK_SEEDS");
    std::istringstream words(listed != nullptr ? listed : "21 22 23");
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t seed = 0; words >> seed;) {
        seeds.push_back(seed);
    }
    return seeds.empty() ? std::vector<std::uint64_t>{21} : seeds;
}

// Active nodes that show something, the scene's buttons among them, below root.
void CollectShown(platform::Node& root, std::vector<platform::Node*>& out) {
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
        platform::Node& child = root.GetChild(i);
        // Skipping here drops the whole subtree, not just this node. The root itself is never
        // added.
        if (!child.IsActiveInHierarchy()) {
            continue;
        }
        if (child.GetComponent<platform::Image>() != nullptr) {
            out.push_back(&child);
        }
        CollectShown(child, out);
    }
}

// A pretend object of the scene, if it has any, destroyed as a scene may destroy one: the rest plays on.
void DestroyAPretendObject(platform::Runtime& runtime, platform::Random& random) {
    const std::vector<Vantor::Pretend::PtdObject*> objects =
        runtime.GetActiveScene()->GetRoot().GetComponentsInChildren<Vantor::Pretend::PtdObject>(true);
    if (!objects.empty()) {
        objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))]
            ->GetNode()
            .Destroy();
    }
}

app::ScriptPoint Pixel(Vector2 p) {
    app::ScriptPoint point;
    point.pixel = p;
    return point;
}

// One random command: mostly taps on what is shown (so the buttons lead through every scene), else
// taps and drags anywhere, pinches, waits, a destroyed pretend object and pause with resume.
std::vector<ScriptCommand> NextCommands(platform::Runtime& runtime, platform::Random& random) {
    const Vector2 screen = runtime.GetScreenSize();
    auto between = [&](float low, float high) {
        return low + static_cast<float>(random.NextDouble()) * (high - low);
    };
    auto anywhere = [&] { return Vector2{between(0.0f, screen.x), between(0.0f, screen.y)}; };
    const int roll = random.Range(0, 100);
    ScriptCommand command;
    if (roll < 55) {
        runtime.ApplyScreenLayout();
        std::vector<platform::Node*> shown;
        CollectShown(runtime.GetPersistentRoot(), shown);
        CollectShown(runtime.GetActiveScene()->GetRoot(), shown);
        command.kind = CommandKind::Tap;
        if (shown.empty()) {
            command.points = {Pixel(anywhere())};
        } else {
            const platform::Node& node =
                *shown[static_cast<std::size_t>(random.Range(0, static_cast<int>(shown.size())))];
            const platform::Rect r = app::ScreenshotRect(node, screen);
            command.points = {Pixel({r.x + r.width * 0.5f, r.y + r.height * 0.5f})};
        }
    } else if (roll < 65) {
        command.kind = CommandKind::Tap;
        command.points = {Pixel(anywhere())};
    } else if (roll < 80) {
        command.kind = CommandKind::Drag;
        command.points = {Pixel(anywhere()), Pixel(anywhere())};
        command.numbers = {between(0.05f, 0.5f)};
    } else if (roll < 90) {
        command.kind = CommandKind::Pinch;
        command.points = {Pixel(anywhere())};
        command.numbers = {between(10.0f, 900.0f), between(10.0f, 900.0f), between(0.05f, 0.5f)};
    } else if (roll < 95) {
        command.kind = CommandKind::Wait;
        command.numbers = {between(0.05f, 1.0f)};
    } else if (roll < 97) {
        DestroyAPretendObject(runtime, random);
        command.kind = CommandKind::Wait;
        command.numbers = {kDt};
    } else {
        ScriptCommand pause;
        pause.kind = CommandKind::Pause;
        ScriptCommand resume;
        resume.kind = CommandKind::Resume;
        return {pause, resume};
    }
    return {command};
}

template <class Record> void ExpectLoadsBack(const std::filesystem::path& file) {
    SCOPED_TRACE(file.string());
    platform::Files files(file.parent_path());
    // Random play may never reach the code that writes this file, so a missing one is accepted.
    // Only a file that exists must parse.
    if (!files.Exists(file)) {
        return;
    }
    Record record{};
    const platform::Result<void> read = platform::FromJson(files.ReadAllText(file).Value(), record);
    EXPECT_TRUE(read.Ok()) << read.ErrorMessage();
}

// How the soak's own process ends; a crash or a sanitizer's report ends it with another code.
enum SoakExit { kSoakClean = 0, kSoakLoggedAnError = 1, kSoakStayedInFewScenes = 2, kSoakHadNoMenu = 3 };

// A seeded stream of random input through the whole game on `data`, ending with a pause that saves; its
// errors are echoed to stderr.
[[noreturn]] void SoakAndExit(const std::filesystem::path& data, std::uint64_t seed) {
    SoakExit result = kSoakClean;
    {
        platform::RuntimeOptions options;
        options.assetsDir = testsupport::BuiltAssetsPath();
        options.dataDir = data;
        options.picturesDir = data / "Pictures";
        options.seed = seed;
        platform::Runtime runtime(options);
        runtime.GetLog().SetEcho(true, platform::LogLevel::Error);
        app::RegisterGameComponents(runtime.GetRegistry());
        if (const platform::Result<void> menu = runtime.LoadScene("Menu"); !menu) {
            std::fprintf(stderr, "%s\n", menu.ErrorMessage().c_str());
            std::exit(kSoakHadNoMenu);
        }
        platform::Random random(seed);
        std::vector<std::string> scenes;
        for (int step = 0, steps = SoakSteps(); step < steps && !runtime.GetLog().HasErrors(); ++step) {
            app::ScriptRunner runner(NextCommands(runtime, random), runtime, nullptr, data);
            for (app::ScriptStatus status = runner.BeforeFrame(kDt); status == app::ScriptStatus::Running;
                 status = runner.BeforeFrame(kDt)) {
                runtime.Step(kDt);
            }
            runtime.Step(kDt);
            const std::string& scene = runtime.GetActiveScene()->GetName();
            if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) {
                scenes.push_back(scene);
            }
            if (runtime.GetLog().HasErrors()) {
                std::fprintf(stderr, "step %d logged an error\n", step);
            }
        }
        runtime.SetPaused(true);
        std::string reached;
        for (const std::string& scene : scenes) {
            reached += (reached.empty() ? "" : ", ") + scene;
        }
        std::printf("seed %llu reached %s\n", static_cast<unsigned long long>(seed), reached.c_str());
        std::fflush(stdout);
        if (runtime.GetLog().HasErrors()) {
            result = kSoakLoggedAnError;
        } else if (scenes.size() < 3) {
            std::fprintf(stderr, "the soak should reach the menu, the level select and a picture\n");
            result = kSoakStayedInFewScenes;
        }
    }
    std::exit(result);
}

class Soak : public ::testing::TestWithParam<std::uint64_t> {};

// The soak runs in a process of its own, whose exit code says how it went: nothing it does may crash,
// trip a sanitizer or log an error, and every save and picture it leaves loads back.
TEST_P(Soak, RandomInputThroughEverySceneLogsNoErrorAndLeavesFilesThatLoad) {
    testsupport::TempDir data;
    EXPECT_EXIT(SoakAndExit(data.Path(), GetParam()), ::testing::ExitedWithCode(kSoakClean), "");

    ExpectLoadsBack<Mirabeck::Coloring::GameData>(data.Path() / "coloring.txt");
    ExpectLoadsBack<Vantor::Pretend::PtdPersisterData>(data.Path() / "ptddata.txt");
    ExpectLoadsBack<Vantor::Pretend::RatePersisterData>(data.Path() / "ratedata.txt");
    platform::Files files(data.Path());
    for (const std::filesystem::path& file : testsupport::FilesIn(data.Path())) {
        if (file.extension() == ".png") {
            SCOPED_TRACE(file.string());
            const auto bytes = files.ReadAllBytes(file);
            ASSERT_TRUE(bytes.Ok());
            EXPECT_TRUE(platform::DecodePng(bytes.Value()).Ok());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(SoakSeeds()),
                         [](const auto& param) { return "Seed" + std::to_string(param.param); });

} // namespace
