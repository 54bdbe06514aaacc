#include "coloring_fixture.hpp"
#include "platform/core/fields.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"
#include "platform/media/png.hpp"
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One node of a script's tree dump.
struct DumpedNode {
    std::string name;
    std::string path;
    bool active = false;
    std::vector<float> rect;
    std::vector<DumpedNode> children;

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "name", name);
        platform::Field(v, "path", path);
        platform::Field(v, "active", active);
        platform::Field(v, "rect", rect);
        platform::Field(v, "children", children);
    }
};

struct Dump {
    std::vector<DumpedNode> nodes;
    void VisitFields(platform::FieldVisitor& v) { platform::Field(v, "nodes", nodes); }

    const DumpedNode* Find(std::string_view path) const { return FindIn(nodes, path); }

private:
    static const DumpedNode* FindIn(const std::vector<DumpedNode>& list, std::string_view path) {
        for (const DumpedNode& node : list) {
            if (node.path == path) {
                return &node;
            }
            if (const DumpedNode* found = FindIn(node.children, path)) {
                return found;
            }
        }
        return nullptr;
    }
};

// The real game with the fixture sticker scene, the colouring scene's sticker button put back.
class StickerFlow : public ::testing::Test {
protected:
    testsupport::GameRun Play(const char* script, const char* shots) {
        return testsupport::RunHeadlessGame("--assets " + assets.Path().string() + " --data-dir " +
                                            (dir.Path() / "data").string() + " --pictures-dir " +
                                            (dir.Path() / "pictures").string() + " --screenshot-dir " +
                                            (dir.Path() / shots).string() + " --script " +
                                            testsupport::FixturePath(fs::path("pretend") / script).string());
    }
    Dump ReadDump(const char* shots) {
        Dump dump;
        const auto text = platform::Files(dir.Path() / shots).ReadAllText("tree.json");
        EXPECT_TRUE(text.Ok());
        EXPECT_TRUE(platform::FromJson(text.Value(), dump).Ok());
        return dump;
    }
    platform::Texture ReadShot(const char* shots, const char* name) {
        return platform::DecodePng(platform::Files(dir.Path() / shots).ReadAllBytes(name).Value()).Value();
    }

    gametest::GameAssets assets;
    testsupport::TempDir dir;
};

// Pixels whose channels differ clearly inside a dumped rectangle (screenshot pixels, top left origin):
// paint, not black line art on white.
int CountColouredIn(const platform::Texture& shot, const std::vector<float>& rect) {
    int coloured = 0;
    for (int y = static_cast<int>(rect[1]); y < static_cast<int>(rect[1] + rect[3]); ++y) {
        for (int x = static_cast<int>(rect[0]); x < static_cast<int>(rect[0] + rect[2]); ++x) {
            const platform::Color c = shot.GetPixel(x, shot.GetHeight() - 1 - y);
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f ? 1 : 0;
        }
    }
    return coloured;
}

TEST_F(StickerFlow, AColouredPictureReachesThePosterAndItsFirstArrivalIsCelebratedOnce) {
    const testsupport::GameRun first = Play("sticker_first_visit.script", "first");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("error: "), std::string::npos) << first.output;

    const Dump arrived = ReadDump("first");
    const DumpedNode* poster = arrived.Find("Canvas/Main/Poster/Picture");
    ASSERT_NE(poster, nullptr);
    EXPECT_GT(CountColouredIn(ReadShot("first", "sticker.png"), poster->rect), 2000)
        << "the poster shows the fills, not the clean line art";
    const DumpedNode* piece = arrived.Find("Canvas/Main/Party/confetti0");
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->active) << "the first arrival starts the confetti";

    const std::string saved = platform::Files(dir.Path() / "data").ReadAllText("coloring.txt").Value();
    EXPECT_NE(saved.find("\"IsFirstTime\":[true,"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"SelectedLevels\":[\"0\"]"), std::string::npos) << saved;

    const testsupport::GameRun second = Play("sticker_second_visit.script", "second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const Dump returned = ReadDump("second");
    const DumpedNode* again = returned.Find("Canvas/Main/Party/confetti0");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->active) << "a second arrival does not";
    EXPECT_FALSE(fs::exists(dir.Path() / "pictures")) << "no photo was taken";
}

} // namespace
