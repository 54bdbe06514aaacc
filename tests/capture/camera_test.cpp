/*
 * Takes screen captures through two cameras and compares the pictures byte by byte with the
 * screen. Each camera hands back a routine that a probe component runs in the runtime's frames;
 * one writes a PNG file to the pictures folder, the other passes Base64 PNG text to a callback.
 * The fixture draws a coloured band through a headless renderer, and the tests decode what a
 * capture produced and compare it with a fresh read of the same frame. The last test covers a
 * runtime with no renderer and a screen that cannot be read.
 */
#include "capture/c_android_camera.hpp"
#include "capture/c_ios_camera.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/png.hpp"
#include "platform/render/graphics_calls.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "testing/log_lines.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>

namespace Vantor::Native {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Collects six bits a character and emits a byte whenever eight are waiting; the cast drops the
// bits already written. For "Zg==", Z is 25 and g is 32, so bits is 1632 with count 12; shifting
// by 4 gives 102, the letter f, and "=" ends the loop. The text may hold only alphabet characters
// before the padding.
Bytes DecodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes out;
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') {
            break;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(kAlphabet.find(c));
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return out;
}

// A portrait phone screen, headless, with a coloured band the captures must show, and the probe the
// capture routines run on.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        // EXPECT rather than ASSERT, whose return statement is not allowed in a constructor.
        EXPECT_TRUE(runtime->LoadScene("Golden").Ok());
        platform::Node& canvas = runtime->CreateNode("Canvas");
        canvas.AddComponent<platform::Canvas>();
        platform::Node& band = canvas.CreateChild("Band");
        band.GetRectTransform().SetSizeDelta({kWidth, 400});
        band.AddComponent<platform::Image>().SetColor({0.2f, 0.4f, 0.8f, 1.0f});
        owner = &canvas.AddComponent<testsupport::Probe>();
        runtime->SetFrameRenderer(&renderer);
        runtime.Step(1);
    }

    // Starts the camera's routine during a frame, as an event delivery does, and runs that frame.
    void CaptureInAFrame(ICamera& camera) {
        owner->onUpdate = [&](testsupport::Probe& p) {
            runtime->StartRoutine(p, camera.CaptureScreen(runtime.Get()));
        };
        runtime.Step(1);
    }

    // The frame as the screen shows it now (nothing has changed since it was captured).
    platform::Texture Screen() {
        renderer.RequestFrame();
        renderer.RenderFrame(runtime.Get());
        return renderer.ReadScreen().Value();
    }

    static void ExpectSamePixels(const platform::Texture& a, const platform::Texture& b) {
        // The sizes are compared first, because equal byte counts can belong to different shapes,
        // such as 2 x 3 and 3 x 2.
        ASSERT_EQ(a.GetWidth(), b.GetWidth());
        ASSERT_EQ(a.GetHeight(), b.GetHeight());
        const auto x = a.GetRawData();
        const auto y = b.GetRawData();
        EXPECT_TRUE(std::equal(x.begin(), x.end(), y.begin(), y.end()));
    }

    testsupport::TestRuntime runtime{testsupport::FixturePath("render"), {kWidth, kHeight}};
    // Follows runtime in the class because its initialiser needs the runtime's log.
    platform::ScreenRenderer renderer{kWidth, kHeight, runtime->GetLog()};
    testsupport::Probe* owner = nullptr;
};

TEST_F(CameraTest, TheSavingCameraWritesTheFrameAsAnRgbPngNamedByItsPrefix) {
    CAndroidCamera camera("sticker");
    CaptureInAFrame(camera);
    const std::vector<fs::path> files = testsupport::FilesIn(runtime.PicturesDir());
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 matches only at the start, so this tests the prefix.
    EXPECT_EQ(files[0].filename().string().rfind("sticker-", 0), 0u) << files[0];
    EXPECT_EQ(files[0].extension(), ".png");
    const Bytes png = ReadBytes(files[0]);
    ASSERT_GT(png.size(), 26u);
    // Byte 25 of a PNG is the colour type: 8 bytes of signature, 8 of chunk length and name, 8 of
    // width and height and 1 of bit depth come before it. The value 2 means RGB.
    EXPECT_EQ(png[25], 2) << "three channels, no alpha";
    const auto decoded = platform::DecodePng(png);
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    ExpectSamePixels(decoded.Value(), Screen());
    EXPECT_FALSE(runtime->GetLog().HasErrors());
}

TEST_F(CameraTest, TheSavingCameraOutlivedByItsRoutineStillSaves) {
    {
        // The camera is gone before the folder is checked; the picture must be there all the same.
        CAndroidCamera camera("gone");
        owner->onUpdate = [&](testsupport::Probe& p) {
            runtime->StartRoutine(p, camera.CaptureScreen(runtime.Get()));
        };
        runtime.Step(1);
    }
    EXPECT_EQ(testsupport::FilesIn(runtime.PicturesDir()).size(), 1u);
}

TEST_F(CameraTest, AFolderThatCannotBeMadeIsLoggedAndNothingElseHappens) {
    // The temporary stream leaves a plain file at the folder's path, so no directory can be
    // created there. The last check shows that the capture did not replace it.
    std::ofstream(runtime.PicturesDir()) << "a file where the folder should be";
    CAndroidCamera camera("sticker");
    CaptureInAFrame(camera);
    EXPECT_TRUE(runtime->GetLog().Contains("screen capture: "));
    EXPECT_TRUE(fs::is_regular_file(runtime.PicturesDir()));
}

TEST_F(CameraTest, TheNativeCameraPassesOneBase64PngOfTheFrame) {
    std::vector<std::string> passed;
    // The text is copied, since a view need not stay valid after the callback.
    CIosCamera camera([&](std::string_view text) { passed.emplace_back(text); });
    CaptureInAFrame(camera);
    ASSERT_EQ(passed.size(), 1u);
    const auto decoded = platform::DecodePng(DecodeBase64(passed[0]));
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    ExpectSamePixels(decoded.Value(), Screen());
    EXPECT_TRUE(testsupport::FilesIn(runtime.PicturesDir()).empty());
}

// A screen whose every read fails.
class UnreadableScreen : public platform::GraphicsCalls {
public:
    // A negative result marks the read as failed, and LastError supplies the reason that the log
    // line shows in brackets.
    int ReadPixels(SDL_Renderer* /*renderer*/, void* /*pixels*/, int /*pitch*/) override { return -1; }
    std::string LastError() override { return "the screen is gone"; }
};

TEST(Camera, WithoutAFrameToReadNoPictureIsTakenAndAFailedReadIsLoggedByEachCamera) {
    struct Case {
        const char* name;
        bool renderer;
        const char* line; // each camera's error line; null for none
    };
    const Case cases[] = {
        {"nothing draws", false, nullptr},
        {"the screen cannot be read", true,
         "screen capture: cannot read the 64 x 64 screen (the screen is gone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TestRuntime runtime{testsupport::FixturePath("render"), {64, 64}};
        UnreadableScreen calls;
        platform::ScreenRenderer renderer{64, 64, runtime->GetLog(), calls};
        // With no renderer attached, both routines leave no picture and log no error. With one
        // attached, each camera logs the failed read, so the same line is expected twice.
        if (c.renderer) {
            runtime->SetFrameRenderer(&renderer);
        }
        auto& owner = runtime->CreateNode("Owner").AddComponent<testsupport::Probe>();
        int passed = 0;
        CIosCamera native([&](std::string_view) { ++passed; });
        CAndroidCamera saving("sticker");
        runtime->StartRoutine(owner, native.CaptureScreen(runtime.Get()));
        runtime->StartRoutine(owner, saving.CaptureScreen(runtime.Get()));
        runtime.Step(2);
        EXPECT_EQ(passed, 0);
        EXPECT_FALSE(fs::exists(runtime.PicturesDir()));
        EXPECT_EQ(testsupport::ErrorLines(runtime->GetLog()),
                  c.line != nullptr ? std::vector<std::string>(2, c.line) : std::vector<std::string>{});
    }
}

} // namespace
} // namespace Vantor::Native
