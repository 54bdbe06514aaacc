/*
 * Checks the store behind the pretend save: its defaults, its scenes and their objects, and its
 * records. Load stands in for a start of the program by building a new persistence system over the
 * same data folder, so a second call in one test acts as the next run and knows just what the file
 * holds. Object data goes to the scene chosen last with SetSceneData, so that call has to come
 * first. A separate test covers the conditions for opening a scene.
 */
#include "core/game_persisters.hpp"
#include "platform/core/node.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/core/save/ptd_persister.hpp"
#include "pretend/core/scene/ptd_system.hpp"
#include "testing/test_runtime.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Pretend {
namespace {

class PtdPersisterTest : public ::testing::Test {
protected:
    // A fresh persistence system over the test's data folder, loaded as the engine would.
    PtdPersister& Load(const char* name = "Persisters") {
        // The persister is attached below the system before InitSystem, so that the system finds
        // it and loads its data. The member then points at the newest system, which is the one
        // SaveAll writes from.
        platform::Node& node = runtime->CreateNode(name);
        system = &node.AddComponent<Serialization::GamePersisters>();
        node.CreateChild("Ptd").AddComponent<PtdPersister>();
        system->InitSystem();
        return *system->GetPersister<PtdPersister>();
    }
    std::string FileText() {
        return runtime->GetFiles().ReadAllText(runtime.DataDir() / "ptddata.txt").Value();
    }

    testsupport::TestRuntime runtime{testsupport::FixturePath("core")};
    Serialization::GamePersisters* system = nullptr;
};

TEST_F(PtdPersisterTest, FirstRunWritesTheDefaultRecordAtOnce) {
    PtdPersister& persister = Load();
    EXPECT_TRUE(runtime->GetLog().Contains("ptd data doesnt exist, create new"));
    // The text is compared byte for byte, so the order of the fields counts too. The temporary
    // store has an id in memory but no place in the file.
    EXPECT_EQ(FileText(),
              R"({"m_stopRateGame":false,"m_soundVolume":1,"m_bgmVolume":1,"m_sceneData":[],)"
              R"("m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]}})");
    EXPECT_EQ(persister.GetTemp().id, "temporary");
    // No scene is selected yet, so there is neither scene data nor any object to find.
    EXPECT_EQ(persister.GetCurSceneData(), nullptr);
    EXPECT_EQ(persister.GetObjectData("cat"), nullptr);
}

TEST_F(PtdPersisterTest, TwoScenesKeepTheirOwnObjectsAcrossRuns) {
    {
        PtdPersister& persister = Load();
        persister.SetSceneData("Farm");
        SaveObjectData cow("cow");
        cow.AddPair({"x", 10});
        // Goes to Farm, the scene selected at this point; the fish below goes to Sea. The record
        // belongs to no scene and is reached whichever one is selected.
        persister.SetObjectData(cow);
        persister.SetSceneData("Sea");
        persister.SetObjectData(SaveObjectData("fish"));
        persister.GetRecord().AddPair({"taps", 3});
        persister.GetTemp().AddPair({"selectedbg", "2"});
        system->SaveAll();
    }
    // The first run logged the creation of the file, and that line would make the next check fail.
    runtime->GetLog().Clear();
    PtdPersister& next = Load("NextRun");
    EXPECT_FALSE(runtime->GetLog().Contains("ptd data doesnt exist, create new"));
    EXPECT_EQ(next.GetTemp().Count(), 0) << "the temporary store never reaches the file";
    ASSERT_EQ(next.GetData().m_sceneData.size(), 2u);
    int taps = 0;
    EXPECT_TRUE(next.GetRecord().TryGetInt("taps", taps));
    EXPECT_EQ(taps, 3);

    // Scene and object ids are matched without regard to case, so "FARM" finds Farm and "Cow"
    // finds cow.
    next.SetSceneData("FARM");
    ASSERT_NE(next.GetObjectData("Cow"), nullptr);
    // Values are kept as text: the number 10 comes back as "10".
    EXPECT_EQ(next.GetObjectData("cow")->kv[0].v, "10");
    EXPECT_EQ(next.GetObjectData("fish"), nullptr);
    next.SetSceneData("sea");
    EXPECT_NE(next.GetObjectData("fish"), nullptr);
    EXPECT_EQ(next.GetData().m_sceneData.size(), 2u) << "selecting a known scene adds no record";
}

TEST_F(PtdPersisterTest, SceneSelectionTakesTheLastOfSeveralMatches) {
    // Both scene ids are the same once case is ignored, so "Room" matches either. The file also
    // lacks the other fields, and loading has to cope with that.
    ASSERT_TRUE(runtime->GetFiles().WriteAllText(
        runtime.DataDir() / "ptddata.txt",
        R"({"m_sceneData":[{"m_sceneId":"room","m_saveables":[{"id":"old","kv":[]}]},)"
        R"({"m_sceneId":"ROOM","m_saveables":[{"id":"new","kv":[]}]}]})"));
    PtdPersister& persister = Load();
    persister.SetSceneData("Room");
    EXPECT_EQ(persister.GetObjectData("old"), nullptr);
    EXPECT_NE(persister.GetObjectData("new"), nullptr);
    persister.ClearSaveables();
    EXPECT_EQ(persister.GetObjectData("new"), nullptr);
    // Clearing affects the selected record, the later of the two; the earlier one keeps its
    // object.
    EXPECT_EQ(persister.GetData().m_sceneData[0].m_saveables.size(), 1u);
}

TEST_F(PtdPersisterTest, FlushEmptiesScenesAndStoresUnderTheirIds) {
    PtdPersister& persister = Load();
    persister.SetSceneData("Farm");
    persister.GetRecord().AddPair({"a", "1"});
    persister.GetProcessedRecord().AddPair({"b", "1"});
    // The flush drops the scenes and the selection with them. Both records lose their pairs but
    // keep the ids under which they are stored.
    persister.FlushSaveObjects();
    EXPECT_TRUE(persister.GetData().m_sceneData.empty());
    EXPECT_EQ(persister.GetCurSceneData(), nullptr);
    EXPECT_EQ(persister.GetRecord().id, "rec");
    EXPECT_EQ(persister.GetRecord().Count(), 0);
    EXPECT_EQ(persister.GetProcessedRecord().id, "processed_rec");
    EXPECT_EQ(persister.GetProcessedRecord().Count(), 0);
}

TEST(PtdSystemTest, TheLastConditionDecidesAndNoneMeansYes) {
    PtdSystem system;
    EXPECT_TRUE(system.CanOpenScene("Sticker"));
    std::vector<std::string> asked;
    // This condition agrees to everything and notes what it was asked. For "Locked" it says yes
    // and the next one says no, and the later answer counts.
    system.AddOpenSceneCondition([&](std::string_view id) {
        asked.emplace_back(id);
        return true;
    });
    system.AddOpenSceneCondition([](std::string_view id) { return id != "Locked"; });
    EXPECT_FALSE(system.CanOpenScene("Locked"));
    EXPECT_TRUE(system.CanOpenScene("Sticker"));
    // The first condition was asked both times, even though its answer did not decide.
    EXPECT_EQ(asked, (std::vector<std::string>{"Locked", "Sticker"}));
    system.ClearOpenSceneConditions();
    EXPECT_TRUE(system.CanOpenScene("Locked"));
}

} // namespace
} // namespace Vantor::Pretend
