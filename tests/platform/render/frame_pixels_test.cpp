/*
 * Checks reading a frame's pixels back on a headless screen: a request made before a frame ends
 * gets that frame drawn, and a routine waiting for its end can then read it. The fixture fills the
 * screen with one image, whose colour tells which state was read, and a probe runs test code
 * during Update. Without a request or without a renderer the read fails.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/scene/routine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// What game code does to read a frame: ask for it to be drawn, wait for its end, read it.
Routine ReadAtEndOfFrame(Runtime& runtime, bool request, std::optional<RgbImage>& out) {
    // The request must come before the wait, because the frame is over when the routine resumes.
    // The routine holds references to the runtime and to out, so both must outlive the wait.
    if (request) {
        runtime.RequestFramePixels();
    }
    co_await EndOfFrame{};
    // A failed read leaves out empty, which is how the tests see that no frame was drawn.
    if (Result<RgbImage> read = runtime.ReadFramePixels()) {
        out = std::move(read).Value();
    }
}

// A headless screen filled by one image whose colour a probe changes during a frame.
class FramePixelsTest : public ::testing::Test {
protected:
    FramePixelsTest() {
        // ASSERT macros return from the function and cannot be used in a constructor, so a failed
        // load is recorded and the set-up goes on.
        EXPECT_TRUE(runtime->LoadScene("Golden").Ok());
        Node& canvas = runtime->CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        Node& fill = canvas.CreateChild("Fill");
        fill.GetRectTransform().SetSizeDelta({kWidth, kHeight});
        image = &fill.AddComponent<Image>();
        image->SetColor(kRed);
        probe = &canvas.AddComponent<testsupport::Probe>();
        runtime->SetFrameRenderer(&renderer);
    }

    // The colour of the centre pixel; the image keeps the bottom row first.
    static Color Centre(const RgbImage& image) {
        // Three bytes to a pixel, row after row: (24 * 64 + 32) * 3 = 4704 is the red byte of the
        // centre.
        const std::size_t i = (static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2) * 3;
        return {image.pixels[i] / 255.0f, image.pixels[i + 1] / 255.0f, image.pixels[i + 2] / 255.0f, 1.0f};
    }

    testsupport::TestRuntime runtime{testsupport::FixturePath("render"), {kWidth, kHeight}};
    // Built from the runtime's log, so it has to be declared after the runtime.
    ScreenRenderer renderer{kWidth, kHeight, runtime->GetLog()};
    Image* image = nullptr;
    testsupport::Probe* probe = nullptr;
    std::optional<RgbImage> pixels;
};

TEST_F(FramePixelsTest, AnEndOfFrameRoutineReadsTheFrameItAskedForWithWhatThatFrameChanged) {
    runtime.Step(1);
    probe->onUpdate = [&](testsupport::Probe& p) {
        // The image was red until this Update, so reading blue proves that the pixels belong to
        // this very frame.
        image->SetColor(kBlue);
        runtime->StartRoutine(p, ReadAtEndOfFrame(runtime.Get(), true, pixels));
    };
    runtime.Step(1);
    ASSERT_TRUE(pixels.has_value()) << "a headless frame whose pixels were asked for is drawn";
    EXPECT_EQ(pixels->width, kWidth);
    EXPECT_EQ(pixels->height, kHeight);
    EXPECT_EQ(pixels->pixels.size(), static_cast<std::size_t>(kWidth * kHeight * 3));
    EXPECT_EQ(Centre(*pixels), kBlue);
}

TEST_F(FramePixelsTest, AskingBetweenFramesDrawsTheNextFrame) {
    runtime.Step(1);
    runtime->StartRoutine(*probe, ReadAtEndOfFrame(runtime.Get(), true, pixels));
    EXPECT_FALSE(pixels.has_value());
    runtime.Step(1);
    ASSERT_TRUE(pixels.has_value());
    EXPECT_EQ(Centre(*pixels), kRed);
}

TEST_F(FramePixelsTest, WithoutAskingAHeadlessFrameIsNotDrawnAndGivesNothing) {
    probe->onUpdate = [&](testsupport::Probe& p) {
        runtime->StartRoutine(p, ReadAtEndOfFrame(runtime.Get(), false, pixels));
    };
    runtime.Step(2);
    EXPECT_FALSE(pixels.has_value());
}

TEST(FramePixels, ARuntimeWithoutRendererGivesNothing) {
    testsupport::TestRuntime runtime{testsupport::FixturePath("render"), {kWidth, kHeight}};
    runtime->RequestFramePixels();
    runtime.Step(1);
    const Result<RgbImage> read = runtime->ReadFramePixels();
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.ErrorMessage(), "nothing draws the screen");
}

} // namespace
} // namespace platform
