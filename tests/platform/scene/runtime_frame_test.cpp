/*
 * Checks two things a frame does for a running scene: it lays out canvases and delivers touches to
 * the topmost one, and it advances audio by the frame's time. Canvases are built so that they all
 * cover the same screen, which leaves sort order and activity to decide who receives a tap.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/audio.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/pointer_events.hpp"
#include "testing/test_runtime.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A top-level canvas with one full-size touch-catching image that reports clicks as "<name>".
platform::Node& AddCanvas(platform::Runtime& runtime, const std::string& name, int sortOrder,
                          std::vector<std::string>& clicks) {
    platform::Node& canvas = runtime.CreateNode(name);
    canvas.AddComponent<platform::Canvas>().SetSortOrder(sortOrder);
    platform::Node& button = canvas.CreateChild("Button");
    // Anchors at opposite corners with no size delta stretch the button over its whole canvas, so
    // a tap anywhere on the screen lies on every button.
    button.GetRectTransform().SetAnchorMin({0, 0});
    button.GetRectTransform().SetAnchorMax({1, 1});
    button.GetRectTransform().SetSizeDelta({0, 0});
    button.AddComponent<platform::Image>();
    // The name is captured by value because the argument may be a temporary string. The list is
    // captured by reference and must outlive the taps.
    button.AddComponent<platform::PointerEvents>().AddListener(
        platform::PointerEventType::Click,
        [&clicks, name](const platform::PointerEventData&) { clicks.push_back(name); });
    return canvas;
}

// Steps after each push so that press and release fall in different frames.
void Tap(testsupport::TestRuntime& runtime, platform::Vector2 at) {
    runtime->GetInput().PushTouchDown(0, at);
    runtime.Step(1);
    runtime->GetInput().PushTouchUp(0, at);
    runtime.Step(1);
}

TEST(RuntimeFrame, CanvasesFillTheScreenAndTheHighestSortOrderTakesTheTap) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("platform/assets"), {400, 800});
    std::vector<std::string> clicks;
    platform::Node& low = AddCanvas(runtime.Get(), "Low", 1, clicks);
    // Created between the others yet sorted highest, so neither the first nor the last canvas made
    // can win by creation order.
    platform::Node& kept = AddCanvas(runtime.Get(), "Kept", 5, clicks);
    // A kept-alive canvas still competes with those of the scene.
    runtime->KeepAlive(kept);
    AddCanvas(runtime.Get(), "Middle", 3, clicks);

    Tap(runtime, {200, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Kept"}));
    // Nothing in the test sizes the canvas; the runtime centers it on the 400 by 800 screen.
    EXPECT_EQ(low.GetRectTransform().GetPosition(), (platform::Vector2{200, 400}));
    EXPECT_EQ(low.GetRectTransform().GetSizeDelta(), (platform::Vector2{400, 800}));

    // With order 5 inactive, order 3 is next, and it also drops out of the collected roots.
    kept.SetActive(false);
    Tap(runtime, {200, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Kept", "Middle"}));
    const auto roots = runtime->CollectCanvasRoots();
    ASSERT_EQ(roots.size(), 2u);
    // Low has the lower sort order of the two left and was also made first, so this does not tell
    // which of them sets the order.
    EXPECT_EQ(roots[0], &low);
}

TEST(RuntimeFrame, AudioAdvancesWithTheFrameClock) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("platform/assets"));
    auto clip = runtime->GetResources().LoadAudioClip("audio/beep");
    ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
    auto& source = runtime->CreateNode("Sound").AddComponent<platform::AudioSource>();
    source.SetClip(clip.Value());
    source.Play();
    // One sixteenth of a second is exact in binary. After one step 0.0625 s of the 0.1 s clip has
    // played, after two 0.125 s have passed and it is over.
    runtime.Step(1, 0.0625f);
    EXPECT_TRUE(source.IsPlaying());
    runtime.Step(1, 0.0625f);
    EXPECT_FALSE(source.IsPlaying()) << "a 0.1 s clip has ended after 0.125 s";
    EXPECT_FLOAT_EQ(runtime->GetTime(), 0.125f);
    EXPECT_EQ(runtime->GetFrameCount(), 2u);
}

} // namespace
