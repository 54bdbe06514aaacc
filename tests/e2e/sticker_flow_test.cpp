/*
 * Runs the built game twice on one data folder to check that a coloured picture shows on the
 * sticker scene's poster and that only the first arrival starts the confetti. Each run is a
 * separate process driven by a script, so the second visit knows of the first only through the
 * saved files. The checks combine three kinds of evidence: the dumped node tree, a screenshot
 * measured inside a rectangle from that tree, and the raw save text.
 */
#include "coloring_fixture.hpp"
#include "platform/core/fields.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"
#include "platform/media/png.hpp"
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"
#include "testing/tree_dump.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testsupport::DumpedNode;

// The real game with the shipped sticker scene.
class StickerFlow : public ::testing::Test {
protected:
    // Data and pictures folders are the same for every call, while shots names a folder per run,
    // so a second visit keeps the saves without overwriting the first dump.
    testsupport::GameRun Play(const char* script, const char* shots) {
        return testsupport::RunHeadlessGame("--assets " + assets.Path().string() + " --data-dir " +
                                            (dir.Path() / "data").string() + " --pictures-dir " +
                                            (dir.Path() / "pictures").string() + " --screenshot-dir " +
                                            (dir.Path() / shots).string() + " --script " +
                                            testsupport::FixturePath(fs::path("pretend") / script).string());
    }
    testsupport::TreeDump ReadDump(const char* shots) {
        testsupport::TreeDump dump;
        EXPECT_TRUE(testsupport::ReadTreeDump(dir.Path() / shots / "tree.json", dump));
        return dump;
    }
    platform::Texture ReadShot(const char* shots, const char* name) {
        return platform::DecodePng(platform::Files(dir.Path() / shots).ReadAllBytes(name).Value()).Value();
    }

    gametest::GameAssets assets;
    // GoogleTest builds a new fixture for each test, so the first visit starts without saves.
    testsupport::TempDir dir;
};

// Pixels whose channels differ clearly inside a dumped rectangle (screenshot pixels, top left origin):
// paint, not black line art on white.
int CountColouredIn(const platform::Texture& shot, const std::vector<float>& rect) {
    int coloured = 0;
    // The rectangle holds x, y, width and height. An x of 10.5 with width 100 covers columns 10 to
    // 109.
    for (int y = static_cast<int>(rect[1]); y < static_cast<int>(rect[1] + rect[3]); ++y) {
        for (int x = static_cast<int>(rect[0]); x < static_cast<int>(rect[0] + rect[2]); ++x) {
            // Dumped rows count down from the top but texture rows count up from the bottom: in a
            // shot 1920 high, y 0 reads row 1919.
            const platform::Color c = shot.GetPixel(x, shot.GetHeight() - 1 - y);
            // Grey, black and white have a spread near 0. A colour of (1, 0.5, 0.5) has 0.5 and
            // counts, while a pale (1, 0.8, 0.8) has 0.2 and does not.
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f ? 1 : 0;
        }
    }
    return coloured;
}

TEST_F(StickerFlow, AColouredPictureReachesThePosterAndItsFirstArrivalIsCelebratedOnce) {
    const testsupport::GameRun first = Play("sticker_first_visit.script", "first");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("error: "), std::string::npos) << first.output;

    const testsupport::TreeDump arrived = ReadDump("first");
    const DumpedNode* poster = arrived.FindPath("Canvas/Main/Poster/Picture");
    ASSERT_NE(poster, nullptr);
    EXPECT_GT(CountColouredIn(ReadShot("first", "sticker.png"), poster->rect), 2000)
        << "the poster shows the fills, not the clean line art";
    const DumpedNode* piece = arrived.FindPath("Canvas/Main/Party/confetti0");
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->active) << "the first arrival starts the confetti";

    const std::string saved = platform::Files(dir.Path() / "data").ReadAllText("coloring.txt").Value();
    // Matches the raw text, so it relies on JSON written without spaces as well as on the first
    // flag being true.
    EXPECT_NE(saved.find("\"IsFirstTime\":[true,"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"SelectedLevels\":[\"0\"]"), std::string::npos) << saved;

    const testsupport::GameRun second = Play("sticker_second_visit.script", "second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const testsupport::TreeDump returned = ReadDump("second");
    const DumpedNode* again = returned.FindPath("Canvas/Main/Party/confetti0");
    // The piece must be in the dump even when inactive, so a missing or renamed node cannot pass
    // for confetti that stayed off.
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->active) << "a second arrival does not";
    EXPECT_FALSE(fs::exists(dir.Path() / "pictures")) << "no photo was taken";
}

} // namespace
