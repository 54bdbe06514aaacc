/*
 * Checks how colouring progress is stored, loaded and indexed, and how pictures are found by
 * number. The fixture writes tiny PNG files to a temporary asset directory; Start then builds the
 * persister under its owning system and initialises it, which loads coloring.txt or creates it.
 * Tests read the result through the persister, the saved text and the log. A stored record has to
 * be written before Start, because that is when it is read.
 */
#include "coloring/coloring_persister.hpp"
#include "core/game_persisters.hpp"
#include "platform/core/node.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"
#include "platform/media/png.hpp"
#include "platform/media/sprite.hpp"
#include "platform/scene/runtime.hpp"
#include "testing/test_runtime.hpp"

#include <gtest/gtest.h>

namespace Mirabeck::Coloring {
namespace {

// A catalogue of two sets with 3 and 2 pictures; each image resource is a texture whose width tells
// which one was loaded.
class ProgressStore : public testing::Test {
protected:
    // Each width equals the number in the file name, so a loaded sprite tells which file it came
    // from. Numbers left out here, such as pets/2.png, don't exist.
    ProgressStore() {
        WritePicture("resources/pets/1.png", 1);
        WritePicture("resources/pets/3.png", 3);
        WritePicture("resources/pets/thumb/10.png", 10);
        WritePicture("resources/toys/2.png", 2);
    }

    ColoringPersister& Start(std::vector<LevelData> catalogue = {{"pets", 3}, {"toys", 2}}) {
        platform::Node& node = m_runtime->CreateNode("Persisters");
        Vantor::Serialization::GamePersisters& system =
            node.AddComponent<Vantor::Serialization::GamePersisters>();
        ColoringPersister& persister = node.CreateChild("Coloring").AddComponent<ColoringPersister>();
        // The catalogue must be in place before InitSystem, which sizes the first-time list from
        // it: 3 + 2 pictures give five entries.
        persister.GetLevelDatas() = std::move(catalogue);
        system.InitSystem();
        return persister;
    }
    std::string SavedText() { return m_runtime->GetFiles().ReadAllText("coloring.txt").Value(); }

    void WritePicture(const std::string& path, int width) {
        std::filesystem::create_directories((m_assets.Path() / path).parent_path());
        platform::Files files(m_assets.Path());
        // ASSERT_TRUE returns from the function it stands in, so it needs a void helper like this
        // one; the constructor could not use it directly.
        ASSERT_TRUE(files.WriteAllBytes(path, platform::EncodePng(platform::Texture(width, 1)).Value()));
    }

    // The order matters: the runtime takes the directory's path when it is built, so the directory
    // must come first, and it is removed only after the runtime is gone.
    testsupport::TempDir m_assets;
    testsupport::TestRuntime m_runtime{m_assets.Path()};
};

TEST_F(ProgressStore, FirstRunWritesAFreshRecordWithOneEntryPerPicture) {
    ColoringPersister& persister = Start();
    GameData fresh;
    // Five entries, one for each of the 3 + 2 pictures in the default catalogue.
    fresh.IsFirstTime = {false, false, false, false, false};
    EXPECT_EQ(SavedText(), platform::ToJson(fresh).Value());
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test. It also pins the order of the first fields in the file.
    EXPECT_EQ(SavedText().rfind("{\"Ver\":1,\"Bgm\":1", 0), 0u) << SavedText();
    EXPECT_TRUE(m_runtime->GetLog().Contains("data doesnt exist, create new"));
    EXPECT_EQ(persister.GetCurrentLevelIndex(), 0);
    EXPECT_EQ(persister.GetCurrentGameIndex(), 0);
    EXPECT_FALSE(persister.GetIsToStickerScene());
}

TEST_F(ProgressStore, ASetWithANegativePictureCountAddsNoEntries) {
    ColoringPersister& persister = Start({{"pets", 3}, {"broken", -4}, {"toys", 2}});
    // The count of -4 is taken as zero: 3 + 0 + 2 gives five entries, not one.
    EXPECT_EQ(persister.GetData().IsFirstTime, std::vector<bool>(5, false));
}

// A save that is there but cannot be read or kept aside, as its serializer reports it.
class UnreadableSave final : public Vantor::Serialization::IDataSerializer {
public:
    // Exists returns true while LoadRecord returns false. Together they stand for a file that is
    // present but unreadable, as opposed to a first run, where nothing exists and a fresh record
    // is written.
    bool Exists(const std::filesystem::path&) const override { return true; }
    platform::Result<void> Delete(const std::filesystem::path&) override { return {}; }
    int saves = 0;

protected:
    platform::Result<void> SaveRecord(platform::FieldVisitor::RecordRef&,
                                      const std::filesystem::path&) override {
        ++saves;
        return {};
    }
    bool LoadRecord(platform::FieldVisitor::RecordRef&, const std::filesystem::path&) override {
        return false;
    }
};

TEST_F(ProgressStore, ASaveThatCannotBeReadIsNeverWrittenOverAndTheRunShowsItIsNotSaved) {
    ColoringPersister& persister = Start();
    // The normal start has saved without trouble, so the change seen below comes from the second
    // Init alone.
    ASSERT_TRUE(persister.GetUnsavedPictures().AllSaved());
    UnreadableSave save;
    persister.Init(save);
    EXPECT_EQ(save.saves, 0);
    EXPECT_FALSE(persister.GetUnsavedPictures().AllSaved());
    EXPECT_EQ(persister.GetData().IsFirstTime, std::vector<bool>(5, false)) << "the defaults";
}

struct StoredCase {
    const char* name;
    const char* stored;
    std::vector<bool> isFirstTime;
};

class StoredRecord : public ProgressStore, public testing::WithParamInterface<StoredCase> {};

// A stored list shorter than the catalogue gains false entries for the pictures added since; a longer
// one is kept as it is.
TEST_P(StoredRecord, IsLoadedAndItsFirstTimeListFitsTheCatalogue) {
    // Written before Start, which would otherwise find no file and create a fresh record.
    ASSERT_TRUE(m_runtime->GetFiles().WriteAllText("coloring.txt", GetParam().stored));
    ColoringPersister& persister = Start();
    EXPECT_EQ(persister.GetData().IsFirstTime, GetParam().isFirstTime);
    EXPECT_EQ(persister.GetBGMVolume(), 0.5f);
    EXPECT_EQ(persister.GetSoundVolume(), 0.25f);
    EXPECT_FALSE(m_runtime->GetLog().Contains("create new"));
    // Loading doesn't write the file back. In the "Shorter" case the list in memory has grown to
    // five entries while the file still holds two.
    EXPECT_EQ(SavedText(), GetParam().stored);
}

// The catalogue has five pictures. Two stored entries gain three false ones, seven stay seven, and
// a record without the list starts from none and gains five. The volumes are the same in each
// case, so the test can check them once for all.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredRecord,
    testing::Values(
        StoredCase{"SameSize",
                   R"({"Ver":1,"Bgm":0.5,"Sfx":0.25,"IsFirstTime":[true,false,false,false,true]})",
                   {true, false, false, false, true}},
        StoredCase{"Shorter",
                   R"({"Ver":1,"Bgm":0.5,"Sfx":0.25,"IsFirstTime":[true,true]})",
                   {true, true, false, false, false}},
        StoredCase{
            "Longer",
            R"({"Ver":1,"Bgm":0.5,"Sfx":0.25,"IsFirstTime":[false,false,false,false,false,true,true]})",
            {false, false, false, false, false, true, true}},
        StoredCase{"Missing", R"({"Bgm":0.5,"Sfx":0.25})", {false, false, false, false, false}}),
    [](const testing::TestParamInfo<StoredCase>& p) { return std::string(p.param.name); });

TEST_F(ProgressStore, FirstTimeIsIndexedAcrossSets) {
    // The index is the number of pictures in the earlier sets plus the level: set 1, level 1 gives
    // 3 + 1 = 4.
    const struct {
        int game;
        int level;
        std::size_t global;
    } cases[] = {{0, 0, 0}, {0, 2, 2}, {1, 0, 3}, {1, 1, 4}};
    ColoringPersister& persister = Start();
    for (const auto& c : cases) {
        persister.SetCurrentGameIndex(c.game);
        persister.SetCurrentLevelIndex(c.level);
        // The flag is false for a picture until SetIsFirstTime, which takes no value, turns it to
        // true.
        EXPECT_FALSE(persister.GetIsFirstTime());
        persister.SetIsFirstTime();
        EXPECT_TRUE(persister.GetIsFirstTime());
        EXPECT_TRUE(persister.GetData().IsFirstTime[c.global]);
        // The loop variable refers to the array element itself, so the pointer difference is its
        // index. After the first case one flag is true, after the second two, which shows that
        // each call sets just one.
        EXPECT_EQ(
            std::count(persister.GetData().IsFirstTime.begin(), persister.GetData().IsFirstTime.end(), true),
            &c - cases + 1);
    }
    persister.SetCurrentGameIndex(0);
    EXPECT_EQ(persister.GetTotalLevel(), 3);
    persister.SetCurrentGameIndex(1);
    EXPECT_EQ(persister.GetTotalLevel(), 2);
}

TEST_F(ProgressStore, SelectedLevelsHoldEachPictureNumberOnce) {
    ColoringPersister& persister = Start();
    // Only the level is recorded, not its set: the first three taps all give "2", which is kept
    // once. The order is that of the first tap, and 12 is recorded although set 1 has only two
    // pictures.
    const struct {
        int game;
        int level;
    } taps[] = {{0, 2}, {0, 2}, {1, 2}, {0, 0}, {1, 12}};
    for (const auto& tap : taps) {
        persister.SetCurrentGameIndex(tap.game);
        persister.SetCurrentLevelIndex(tap.level);
        persister.RecordSelectedLevel();
    }
    EXPECT_EQ(persister.GetData().SelectedLevels, (std::vector<std::string>{"2", "0", "12"}));
    EXPECT_EQ(persister.GetTotalSelectedLevel(), 3);
    persister.ResetSelectedLevel();
    EXPECT_EQ(persister.GetTotalSelectedLevel(), 0);
}

// Resource names count from 1, with no leading zeros.
TEST_F(ProgressStore, PictureSpritesAreLoadedByOneBasedName) {
    ColoringPersister& persister = Start();
    // A missing sprite gives -1, so a failed load shows up as a wrong width instead of a null
    // access.
    auto width = [](const std::shared_ptr<platform::Sprite>& sprite) {
        return sprite != nullptr ? sprite->texture->GetWidth() : -1;
    };
    // Level "0" loads 1.png and level "9" loads thumb/10.png, both from set 0, the current one
    // after Start.
    EXPECT_EQ(width(persister.GetGameLevelSprite("0")), 1);
    EXPECT_EQ(width(persister.GetGameThumbSprite("9")), 10);
    persister.SetCurrentLevelIndex(2);
    // Without an argument the current level is used: level 2 of set 0 is pets/3.png, and further
    // down level 1 of set 1 is toys/2.png.
    EXPECT_EQ(width(persister.GetGameLevelSprite()), 3);
    persister.SetCurrentGameIndex(1);
    persister.SetCurrentLevelIndex(1);
    EXPECT_EQ(width(persister.GetGameLevelSprite()), 2);
    // Must come before the next lookup, which is meant to log an error.
    EXPECT_FALSE(m_runtime->GetLog().HasErrors());
    // Level "7" means 8.png, which set 1 doesn't have: the result is null and the log gains an
    // error.
    EXPECT_EQ(persister.GetGameLevelSprite("7"), nullptr);
    EXPECT_TRUE(m_runtime->GetLog().HasErrors());
}

} // namespace
} // namespace Mirabeck::Coloring
