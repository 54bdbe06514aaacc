/*
 * Runs whole scripts against a simulated runtime with the "Menu" scene loaded and checks what they
 * leave behind: pointer events on the button, touch positions, files in a temporary directory and
 * failure messages. The fixture's Run parses a text and alternates the runner's BeforeFrame with
 * one runtime step until the script stops running. Tests that look at the state between frames, or
 * need frames of unequal length, build their own runner and keep the same order: BeforeFrame
 * first, then the step.
 */
#include "app/script_runner.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/io/files.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/field_dump.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/pointer_events.hpp"
#include "testing/test_runtime.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace app {
namespace {

using platform::PointerEventType;

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime->LoadScene("Menu").Ok());
        platform::Node* button = runtime->GetActiveScene()->Find("Canvas/Button");
        ASSERT_NE(button, nullptr);
        auto& events = button->AddComponent<platform::PointerEvents>();
        const std::pair<PointerEventType, const char*> kinds[] = {
            {PointerEventType::Down, "down"},   {PointerEventType::Up, "up"},
            {PointerEventType::Click, "click"}, {PointerEventType::BeginDrag, "begin"},
            {PointerEventType::Drag, "drag"},   {PointerEventType::EndDrag, "end"}};
        for (const auto& [type, name] : kinds) {
            // The label is copied into the listener, which outlives this loop and its variables.
            events.AddListener(type, [this, label = std::string(name)](const platform::PointerEventData&) {
                // Repeats in a row collapse into one entry, so a drag that reports on many frames
                // still reads as a single "drag" and the expected lists don't depend on the frame
                // count.
                if (seen.empty() || seen.back() != label) {
                    seen.push_back(label);
                }
            });
        }
    }

    // Runs the script to its end, one frame per BeforeFrame.
    ScriptStatus Run(const std::string& text) {
        auto parsed = ParseScript(text);
        EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        // A blank 4 x 4 texture serves as the captured screen, so a shot needs no renderer.
        ScriptRunner runner(
            std::move(parsed).Value(), runtime.Get(),
            [] { return platform::Result<platform::Texture>(platform::Texture(4, 4)); }, out.Path());
        // The limit is 1000 frames of 1/60 s, about 16.7 s of script time. A script still going
        // then yields Running, which fails the caller's check instead of hanging the test.
        for (int frame = 0; frame < 1000; ++frame) {
            const ScriptStatus status = runner.BeforeFrame(1.0f / 60.0f);
            if (status != ScriptStatus::Running) {
                // The message is copied out because the runner is gone once Run returns.
                failure = runner.GetFailure();
                return status;
            }
            // No step follows the call that ends the script, so tests see the runtime just as the
            // last frame left it.
            runtime.Step(1);
        }
        return ScriptStatus::Running;
    }

    // The screen size fixes the pixel numbers in the tests: the button is centred on 540, 960, the
    // middle of 1080 x 1920.
    testsupport::TestRuntime runtime{testsupport::FixturePath("app"), {1080.0f, 1920.0f}};
    testsupport::TempDir out;
    std::vector<std::string> seen;
    std::string failure;
};

TEST_F(ScriptRun, TapOnANodeGivesDownUpClick) {
    // The wait of 0.05 s adds about three frames of 1/60 s after the tap before the script ends.
    EXPECT_EQ(Run("tap @Button\nwait 0.05"), ScriptStatus::Finished);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ScriptRun, DragInScreenshotPixelsGivesBeginDragEnd) {
    // The button covers 390..690 x 860..1060 in screenshot pixels.
    EXPECT_EQ(Run("drag 450 960 650 900 0.2"), ScriptStatus::Finished);
    // Both ends of the drag lie on the button, so it gets the whole sequence. The 0.2 s span about
    // twelve frames, whose drag events the listener folds into one. A drag gives no click, and its
    // end comes after the up.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST_F(ScriptRun, PinchHoldsTwoTouchesThatSpread) {
    auto parsed = ParseScript("pinch 540 960 200 600 0.1");
    ScriptRunner runner(std::move(parsed).Value(), runtime.Get(), nullptr, out.Path());
    std::vector<float> distances;
    while (runner.BeforeFrame(1.0f / 60.0f) == ScriptStatus::Running) {
        runtime.Step(1);
        const auto touches = runtime->GetInput().GetTouches();
        // Frames with fewer than two touches, before the fingers land or after they lift, have no
        // distance to measure.
        if (touches.size() == 2) {
            distances.push_back(platform::Vector2::Distance(touches[0].position, touches[1].position));
        }
    }
    // The pinch lasts 0.1 s, about six frames. At least three samples are needed to show a spread
    // over time rather than a jump.
    ASSERT_GE(distances.size(), 3u);
    EXPECT_NEAR(distances.front(), 200.0f, 1.0f);
    EXPECT_NEAR(distances.back(), 600.0f, 1.0f);
}

TEST_F(ScriptRun, KeyPauseShotAndDump) {
    // The shot is asked for while the runtime is paused, so reaching Finished also shows that
    // scripts go on during a pause. The resume is what makes the last check hold.
    EXPECT_EQ(Run("key S\npause\nshot first\nresume\ndump tree"), ScriptStatus::Finished);
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "first.png"));
    ASSERT_TRUE(std::filesystem::exists(out.Path() / "tree.json"));
    EXPECT_FALSE(runtime->IsPaused());
}

// The scene dump is a scene file: the scene it writes loads again as the same tree.
TEST_F(ScriptRun, SceneDumpIsASceneFileOfTheActiveScene) {
    ASSERT_EQ(Run("dump scene"), ScriptStatus::Finished) << failure;
    const std::string dumped = runtime->GetFiles().ReadAllText(out.Path() / "scene.json").Value();
    EXPECT_THAT(dumped, testing::HasSubstr(R"("name": "Button")"));
    // The button is active, and the dump leaves that field out instead of writing it as true.
    EXPECT_THAT(dumped, testing::Not(testing::HasSubstr(R"("active": true)")));
    testsupport::TempDir assets;
    // The whole fixture is copied so that the resources the scene names are found again; then only
    // the scene file is replaced by the dump.
    std::filesystem::copy(testsupport::FixturePath("app"), assets.Path(),
                          std::filesystem::copy_options::recursive);
    assets.Write("scenes/Menu.json", dumped);
    testsupport::TestRuntime again(assets.Path());
    const platform::Result<void> loaded = again->LoadScene("Menu");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    // Both trees are dumped by the same function and compared as text, so anything lost on the way
    // through the file shows up as a difference.
    EXPECT_EQ(platform::DumpSceneFile(again->GetActiveScene()->GetRoot(), &again->GetResources(),
                                      again->GetRegistry()),
              platform::DumpSceneFile(runtime->GetActiveScene()->GetRoot(), &runtime->GetResources(),
                                      runtime->GetRegistry()));
}

TEST_F(ScriptRun, AWaitLastsItsSecondsWhateverTheFramesTakeAndFrameDumpsAddUp) {
    auto parsed = ParseScript("wait 0.5\ndump frames\nwait 1\ndump frames");
    std::uint64_t drawn = 0;
    // The counter is captured by reference, so each frame dump reads its value at that moment.
    ScriptRunner runner(std::move(parsed).Value(), runtime.Get(), nullptr, out.Path(), [&] { return drawn; });
    // Frames at the display's pace, then the slow steps of an idle window.
    float elapsed = 0.0f;
    // Twelve frames of 1/60 s make 0.2 s, then steps of 0.1 s follow: three more reach the first
    // dump at 0.5 s and ten more the second at 1.5 s. BeforeFrame must get the same length as the
    // step after it.
    for (int frame = 0; runner.BeforeFrame(frame < 12 ? 1.0f / 60.0f : 0.1f) == ScriptStatus::Running;
         ++frame) {
        const float dt = frame < 12 ? 1.0f / 60.0f : 0.1f;
        runtime->Step(dt);
        elapsed += dt;
        // Only the twelve quick frames count as drawn, so the first dump reads 12 although three
        // slow steps have run as well.
        drawn += frame < 12 ? 1 : 0;
        ASSERT_LT(frame, 100);
    }
    // The tolerance is smaller than one slow step, so a wait that ends a step early or late fails.
    EXPECT_NEAR(elapsed, 1.5f, 0.06f);
    std::ifstream in(out.Path() / "frames.json");
    const auto dumps = nlohmann::json::parse(in)["dumps"];
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["line"], 2);
    EXPECT_NEAR(dumps[0]["time"].get<double>(), 0.5, 0.06);
    EXPECT_EQ(dumps[0]["drawn"], 12);
    EXPECT_NEAR(dumps[1]["time"].get<double>(), 1.5, 0.06);
    // The loop ends without another step, so the runtime's count still equals the one in the last
    // dump.
    EXPECT_EQ(dumps[1]["frames"], runtime->GetFrameCount());
}

TEST_F(ScriptRun, KeysGoDownByTheirNames) {
    const std::pair<const char*, platform::Key> cases[] = {
        {"A", platform::Key::A},      {"Z", platform::Key::Z},           {"0", platform::Key::Digit0},
        {"9", platform::Key::Digit9}, {"Escape", platform::Key::Escape}, {"Home", platform::Key::Home}};
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(Run(std::string("key ") + name), ScriptStatus::Finished) << name;
        // A key counts as going down for one frame only. The check works because Run makes no step
        // after the script has finished.
        EXPECT_TRUE(runtime->GetInput().GetKeyDown(key)) << name;
    }
}

TEST_F(ScriptRun, FailuresNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0.02\ntap @Nowhere", "script line 2: no active node matches \"@Nowhere\""},
        {"expect-scene Game", "script line 1: expected scene \"Game\", but \"Menu\" is active"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(Run(script), ScriptStatus::Failed) << script;
        EXPECT_EQ(failure, message);
    }
}

TEST_F(ScriptRun, DumpedRectsAreInScreenshotPixels) {
    const platform::Node* button = FindNodeBySuffix(runtime.Get(), "Button");
    ASSERT_NE(button, nullptr);
    runtime.Step(1);
    const platform::Rect r = ScreenshotRect(*button, runtime->GetScreenSize());
    EXPECT_FLOAT_EQ(r.x, 390.0f);
    EXPECT_FLOAT_EQ(r.y, 860.0f);
    EXPECT_FLOAT_EQ(r.width, 300.0f);
    // As plain text "anvas/Button" does end "Canvas/Button", but a match has to begin at the start
    // of a node's name.
    EXPECT_EQ(FindNodeBySuffix(runtime.Get(), "anvas/Button"), nullptr) << "suffixes match whole names";
    EXPECT_EQ(FindNodeBySuffix(runtime.Get(), "Canvas/Button"), button);
}

} // namespace
} // namespace app
