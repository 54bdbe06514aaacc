/*
 * Runs the built game on the Drop fixture scene at a fixed time step and finds the cat in the node
 * tree that the run writes as tree.json into its screenshot folder. One test compares where the
 * cat lands at two frame rates. The other follows it from the shelf into the save file and back
 * out in a second process, which works because every Play in a test uses the same data folder.
 */
#include "platform/core/fields.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"
#include "pretend/core/save/ptd_persister_data.hpp"
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"
#include "testing/tree_dump.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::DumpedNode;

// The built game, headless, in the "Drop" fixture scene, through a script of the fixture's.
class DropGame : public ::testing::Test {
protected:
    DropGame() { testsupport::LinkFixtureScenes(assets, "pretend/scenes"); }

    // The dumped node of that name, or a failure.
    DumpedNode Play(const char* script, const std::string& dt, std::string_view node) {
        const std::filesystem::path source = testsupport::FixturePath("pretend/scripts") / script;
        // A new folder for each run keeps an earlier run's tree.json from being read as this
        // one's.
        const std::filesystem::path shots = dir.Path() / ("shots" + std::to_string(++runs));
        const testsupport::GameRun run = testsupport::RunHeadlessGame(
            "--assets " + assets.Path().string() + " --data-dir " + (dir.Path() / "data").string() +
            " --screenshot-dir " + shots.string() + " --scene Drop --fixed-dt " + dt + " --script " +
            source.string());
        // The checks here are EXPECTs because an ASSERT can only be used in a function that
        // returns void.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("error: "), std::string::npos) << run.output;
        testsupport::TreeDump tree;
        EXPECT_TRUE(testsupport::ReadTreeDump(shots / "tree.json", tree)) << script;
        const DumpedNode* found = tree.FindName(node);
        EXPECT_NE(found, nullptr) << node;
        // The node is copied out because the tree it points into ends with this function. When it
        // is missing, the caller gets an empty node, so callers check the size of rect before
        // indexing it.
        return found != nullptr ? *found : DumpedNode{};
    }

    testsupport::TempDir assets;
    testsupport::TempDir dir;
    int runs = 0;
};

TEST_F(DropGame, ACatLetGoHighComesToRestInTheLayerAtTheSamePlaceAt60And144FramesASecond) {
    // The steps are 1/60 and 1/144 of a second.
    const DumpedNode at60 = Play("drop_fall.script", "0.016666668", "Cat");
    const DumpedNode at144 = Play("drop_fall.script", "0.0069444445", "Cat");
    EXPECT_EQ(at60.path, "Canvas/Main/Layer/Cat");
    EXPECT_EQ(at144.path, "Canvas/Main/Layer/Cat");
    // Element 1 is the top edge and element 3 the height, so top plus half the height is the
    // centre, expected 1267 pixels from the top.
    ASSERT_EQ(at60.rect.size(), 4u);
    ASSERT_EQ(at144.rect.size(), 4u);
    // Released with its centre at 640 px from the top, it lands 627 units lower and rests there.
    EXPECT_NEAR(at60.rect[1] + at60.rect[3] / 2.0f, 640.0f + 627.0f, 1.0f);
    EXPECT_NEAR(at144.rect[0], at60.rect[0], 1.0f);
    EXPECT_NEAR(at144.rect[1], at60.rect[1], 1.0f);
}

TEST_F(DropGame, ACatStuckOnTheShelfIsSavedThereAndComesBackThereNextRun) {
    const DumpedNode stuck = Play("drop_shelf.script", "0.016666668", "Cat");
    EXPECT_EQ(stuck.path, "Canvas/Main/Shelf/Row/Cat");

    Vantor::Pretend::PtdPersisterData data;
    const auto text = platform::Files(dir.Path() / "data").ReadAllText("ptddata.txt");
    // The && stops before FromJson when the read failed, so Value is taken only from a good
    // result.
    ASSERT_TRUE(text.Ok() && platform::FromJson(text.Value(), data).Ok());
    ASSERT_EQ(data.m_sceneData.size(), 1u);
    const Vantor::Pretend::SaveObjectData* cat = nullptr;
    for (const auto& record : data.m_sceneData[0].m_saveables) {
        // Keeps the last record with this id. The pointer leads into data, which must stay
        // unchanged while cat is in use.
        cat = record.id == "Cat" ? &record : cat;
    }
    ASSERT_NE(cat, nullptr);
    std::string parent;
    std::string area;
    EXPECT_TRUE(cat->TryGetString("parent", parent));
    EXPECT_TRUE(cat->TryGetString("collider_area", area));
    // The save names the Shelf, although the cat's direct parent in the tree is the Row inside it.
    EXPECT_EQ(parent, "Shelf");
    EXPECT_EQ(area, "spot_shelf");

    // A new process with another script: the cat's place can reach it only through the saved data.
    const DumpedNode again = Play("drop_reopen.script", "0.016666668", "Cat");
    EXPECT_EQ(again.path, "Canvas/Main/Shelf/Row/Cat");
    ASSERT_EQ(again.rect.size(), 4u);
    ASSERT_EQ(stuck.rect.size(), 4u);
    EXPECT_NEAR(again.rect[0], stuck.rect[0], 1.0f);
    EXPECT_NEAR(again.rect[1], stuck.rect[1], 1.0f);
}

} // namespace
