#include "coloring/game/coloring_object.hpp"
#include "coloring_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "testing/game_process.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using gametest::GameAssets;
using gametest::GameRun;
using platform::Color;
using platform::Vector2;

constexpr const char* kPicture = "Canvas/Main/FrameView/FrameMask/Frame/Picture";
// The face of picture 0, as a fraction of the picture from its top-left corner.
constexpr Vector2 kFace{0.5f, 0.4f};
// The disk of the sign, left of its red cross, as a fraction of the sign.
constexpr Vector2 kSignDisk{0.14f, 0.45f};
constexpr Color kSignBlue{0x5b / 255.0f, 0x82 / 255.0f, 0xc4 / 255.0f, 1.0f};

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

Color FacePixel(GameRun& run) {
    const auto& picture = *run.Get<Mirabeck::Coloring::ColoringObject>(kPicture).GetTexture();
    return picture.GetPixel(static_cast<int>(kFace.x * static_cast<float>(picture.GetWidth())),
                            static_cast<int>((1.0f - kFace.y) * static_cast<float>(picture.GetHeight())));
}

// Whether the sign shows on the frame as drawn, at its disk.
bool SignOnScreen(GameRun& run, const char* sign) {
    const Vector2 at = run.PointOf(sign, kSignDisk.x, kSignDisk.y);
    const platform::Texture shot = run.Screenshot();
    return Near(shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)), kSignBlue);
}

// A data folder that cannot be written: a plain file stands where its parent folder should be, whoever
// runs the test. Removing the file and making the folder makes it writable again.
class UnwritableFolderTest : public ::testing::Test {
protected:
    UnwritableFolderTest() { std::ofstream(Blocker()) << "in the way"; }
    fs::path Blocker() const { return m_dir.Path() / "blocked"; }
    fs::path Data() const { return Blocker() / "data"; }
    void MakeWritable() {
        fs::remove(Blocker());
        fs::create_directories(Data());
    }

    testsupport::TempDir m_dir;
    GameAssets m_assets;
};

TEST_F(UnwritableFolderTest, ThePictureStaysForTheRunWithASignAndIsSavedOnceTheFolderTakesIt) {
    GameRun run(m_assets, Data());
    const char* gameSign = "Canvas/Main/TopBar/UnsavedSign";
    EXPECT_FALSE(SignOnScreen(run, gameSign)) << "nothing has failed yet";
    run.Tap(run.PointOf(kPicture, kFace.x, kFace.y));
    const Color filled = FacePixel(run);
    run.Get().SetPaused(true);
    run.Get().SetPaused(false);
    EXPECT_TRUE(SignOnScreen(run, gameSign)) << "the pause could not save";

    run.TapNode("Canvas/Main/TopBar/Home");
    ASSERT_EQ(run.Get().GetActiveScene()->GetName(), "LevelSelect");
    EXPECT_TRUE(SignOnScreen(run, "Canvas/UnsavedSign"));
    const platform::Texture& thumbnail =
        *run.Get<platform::Image>("Canvas/Pages/Page1/Slot1/Thumb").GetSprite()->texture;
    EXPECT_TRUE(Near(thumbnail.GetPixel(105, 126), filled)) << "the thumbnail comes from memory";

    run.TapNode("Canvas/Pages/Page1/Slot1");
    run.Step(30);
    ASSERT_EQ(run.Get().GetActiveScene()->GetName(), "Game");
    EXPECT_EQ(FacePixel(run), filled) << "reopened, the picture keeps its colours";
    EXPECT_TRUE(SignOnScreen(run, gameSign));

    MakeWritable();
    run.TapNode("Canvas/Main/TopBar/Home");
    ASSERT_EQ(run.Get().GetActiveScene()->GetName(), "LevelSelect");
    run.Get().SetPaused(true); // waits for the write
    run.Get().SetPaused(false);
    EXPECT_FALSE(SignOnScreen(run, "Canvas/UnsavedSign"));
    std::ifstream file(Data() / "texture0_0.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto saved = platform::DecodePng(bytes);
    ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
    EXPECT_EQ(saved.Value().GetPixel(1000, 900), filled);
    EXPECT_TRUE(fs::exists(Data() / "thumb0_0.png"));

    // Every save of every file failed, for one reason: that is one line, and one more when it works again.
    std::vector<std::string> told;
    for (const platform::LogEntry& entry : run.Get().GetLog().Entries()) {
        if (entry.level != platform::LogLevel::Info) {
            told.push_back(entry.text);
        }
    }
    ASSERT_EQ(told.size(), 2u) << told.front();
    EXPECT_NE(told[0].find("cannot save in"), std::string::npos) << told[0];
    EXPECT_NE(told[1].find("works again"), std::string::npos) << told[1];
}

} // namespace

TEST(DataFolderRemoved, TheNextPictureIsSavedInTheFolderMadeAgain) {
    testsupport::TempDir dir;
    const GameAssets assets;
    const fs::path data = dir.Path() / "home" / "data";
    GameRun run(assets, data);
    fs::remove_all(dir.Path() / "home");
    run.Tap(run.PointOf(kPicture, kFace.x, kFace.y));
    const Color filled = FacePixel(run);
    run.Get().SetPaused(true);
    EXPECT_EQ(testsupport::ReadPngFile(data / "texture0_0.png").GetPixel(1000, 900), filled);
    EXPECT_TRUE(fs::exists(data / "thumb0_0.png"));
}
