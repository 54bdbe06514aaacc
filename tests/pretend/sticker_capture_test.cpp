#include "platform/core/node.hpp"
#include "platform/media/png.hpp"
#include "sticker_visit.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Pictures(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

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
    const std::vector<fs::path> pictures = Pictures(Folder());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].filename().string().rfind("sticker-", 0), 0u) << pictures[0];
    const platform::Texture photo = Decode(pictures[0]);
    const platform::Texture shot = visit.Shot();
    ASSERT_EQ(photo.GetWidth(), 1080);
    ASSERT_EQ(photo.GetHeight(), 1920);
    const auto a = photo.GetRawData();
    const auto b = shot.GetRawData();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

TEST_F(StickerCapture, CapturesAskedForInOneFrameWriteOnePictureAndALaterOneAnother) {
    visit.Tap("Canvas/Main/TopBar/Camera", "ev_photo");
    visit.Tap("Canvas/Main/TopBar/Camera", "ev_photo");
    visit.rig.Step();
    EXPECT_EQ(Pictures(Folder()).size(), 1u);
    visit.Tap("Canvas/Main/TopBar/Camera", "ev_photo");
    visit.rig.Step();
    EXPECT_EQ(Pictures(Folder()).size(), 2u) << "a picture never replaces another";
}

TEST_F(StickerCapture, AnEventForAnotherObjectTakesNoPicture) {
    visit.Tap("Canvas/Main/TopBar/Paint", "ev_photo");
    visit.rig.Step();
    EXPECT_TRUE(Pictures(Folder()).empty());
}

} // namespace
} // namespace Vantor::Pretend::Testing
