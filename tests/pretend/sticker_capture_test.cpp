/*
 * Checks that the photo button of the sticker scene writes the screen as a PNG into the Pictures
 * folder. A tap only asks for the capture; the picture is written while the next frame runs, so
 * the tests step once before they count or decode files. Requests made within one frame share one
 * picture.
 */
#include "platform/core/node.hpp"
#include "platform/media/png.hpp"
#include "sticker_visit.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode; Value expects the decoding to have succeeded.
platform::Texture Decode(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return platform::DecodePng(bytes).Value();
}

class StickerCapture : public ::testing::Test {
protected:
    StickerCapture() { visit.Arrive(0); }
    fs::path Folder() const { return visit.rig.DataDir() / "Pictures"; }

    StickerVisit visit;
};

TEST_F(StickerCapture, APhotoIsOneFullScreenPictureEqualToAScreenshotOfThatFrame) {
    visit.Tap("Canvas/Main/TopBar/Camera", "ev_photo");
    visit.rig.Step();
    const std::vector<fs::path> pictures = testsupport::FilesIn(Folder());
    ASSERT_EQ(pictures.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(pictures[0].filename().string().rfind("sticker-", 0), 0u) << pictures[0];
    const platform::Texture photo = Decode(pictures[0]);
    const platform::Texture shot = visit.Shot();
    ASSERT_EQ(photo.GetWidth(), 1080);
    ASSERT_EQ(photo.GetHeight(), 1920);
    const auto a = photo.GetRawData();
    const auto b = shot.GetRawData();
    // The form with both ends also fails on different lengths, so it never reads past the shorter
    // buffer.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

TEST_F(StickerCapture, CapturesAskedForInOneFrameWriteOnePictureAndALaterOneAnother) {
    visit.Tap("Canvas/Main/TopBar/Camera", "ev_photo");
    // No frame runs between the two taps, so both fall into the same capture.
    visit.Tap("Canvas/Main/TopBar/Camera", "ev_photo");
    visit.rig.Step();
    EXPECT_EQ(testsupport::FilesIn(Folder()).size(), 1u);
    visit.Tap("Canvas/Main/TopBar/Camera", "ev_photo");
    visit.rig.Step();
    EXPECT_EQ(testsupport::FilesIn(Folder()).size(), 2u) << "a picture never replaces another";
}

TEST_F(StickerCapture, AnEventForAnotherObjectTakesNoPicture) {
    // The event id is the right one but it comes from the Paint button, so the sender has to fit
    // as well.
    visit.Tap("Canvas/Main/TopBar/Paint", "ev_photo");
    visit.rig.Step();
    EXPECT_TRUE(testsupport::FilesIn(Folder()).empty());
}

} // namespace
} // namespace Vantor::Pretend::Testing
