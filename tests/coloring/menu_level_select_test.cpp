/*
 * Drives the level select scene as a player would: a test sets the progress and the files first,
 * loads the scene, taps nodes by name and reads the slots, the page text and the files back.
 * Twelve slots make a page, and two slot groups, Page1 and Page2, take turns showing it, so a
 * group's name says nothing about the page number. The set-up has to precede the load, because the
 * scene chooses its page and its thumbnails as it opens. Thumbnails saved by the tests go through
 * the same files, log and unsaved pictures as the running game's.
 */
#include "coloring/coloring_persister.hpp"
#include "coloring/coloring_save_texture.hpp"
#include "coloring/menu/coloring_level_select_pages.hpp"
#include "coloring/menu/coloring_level_select_thumbnail.hpp"
#include "core/game_persisters.hpp"
#include "menu_rig.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/io/files.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "pretend/core/save/ptd_persister.hpp"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Mirabeck::Coloring::Testing {
namespace {

// The helpers look up nodes and components again on each call, so no reference in the fixture
// outlives a scene load.
class LevelSelectTest : public ::testing::Test {
protected:
    ColoringPersister& Progress() { return *rig.Persisters().GetPersister<ColoringPersister>(); }
    // Opens the level select as the player would after choosing picture `current` of a set of `total`.
    void Open(int total, int current) {
        // Both values go into the progress before the load; the opening page is worked out from
        // them. The total is set for set 0, and `current` counts from zero.
        Progress().GetLevelDatas()[0].m_totalLevel = total;
        Progress().SetCurrentLevelIndex(current);
        rig.Load("LevelSelect");
    }
    ColoringLevelSelectPages& Pages() { return *rig.Find("Canvas").GetComponent<ColoringLevelSelectPages>(); }
    std::string PageText() { return rig.Find("PageText").GetComponent<platform::Text>()->GetText(); }
    // The picture numbers of the shown slots, in reading order.
    std::vector<std::string> ShownLevels() {
        // Reads the group now in use and skips slots switched off past the last picture. With 25
        // pictures, page 3 gives just {"24"}.
        std::vector<std::string> levels;
        const std::string page = Pages().GetActivePlaceholder() == 0 ? "Page1" : "Page2";
        for (int i = 1; i <= 12; ++i) {
            platform::Node& slot = *rig.Find("Pages").Find(page + "/Slot" + std::to_string(i));
            if (slot.IsActiveSelf()) {
                levels.push_back(slot.GetComponent<ColoringLevelSelectThumbnail>()->GetLevel());
            }
        }
        return levels;
    }
    platform::Image& SlotImage(std::string_view slot) {
        return *rig.Find(std::string(slot) + "/Thumb").GetComponent<platform::Image>();
    }
    static platform::Texture Filled(int width, int height, platform::Color color) {
        platform::Texture texture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                texture.SetPixel(x, y, color);
            }
        }
        return texture;
    }
    // A new saver for each call costs nothing in continuity: what lasts between saves is in the
    // files and in the unsaved pictures, and both belong to the rig.
    ColoringSaveTexture Saver() {
        return ColoringSaveTexture(rig.Runtime().GetFiles(), rig.Runtime().GetLog(),
                                   Progress().GetUnsavedPictures());
    }
    // Picture 0 of set 0 saved all red, with its thumbnail.
    void SaveRedPicture() {
        // The picture takes the size of its line art, since an artwork of any other size counts as
        // damaged and could not serve to rebuild a thumbnail. A failed assertion here leaves just
        // this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        const platform::Texture& lineArt = *Progress().GetGameLevelSprite("0")->texture;
        ASSERT_TRUE(
            Saver().SaveTextureToFile(Filled(lineArt.GetWidth(), lineArt.GetHeight(), kRed), "0", "0").Ok());
    }
    // The first slot shows a red thumbnail, and a red one is what was written.
    void ExpectTheRedThumbnailShownAndWritten() {
        // Checks the screen and the stored thumbnail apart, as a rebuilt thumbnail could be shown
        // without having been written.
        EXPECT_EQ(SlotImage("Page1/Slot1").GetSprite()->texture->GetPixel(100, 100), kRed);
        auto written = Saver().LoadSavedTexture("0", "0", ColoringSaveTexture::kThumbnailPrefix, {210, 210});
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->GetPixel(100, 100), kRed);
    }
    static constexpr platform::Color kRed{1, 0, 0, 1};

    MenuRig rig;
};

// `current` is a picture index from zero while `currentPage` counts from one: picture 12 gives 12
// / 12 + 1 = page 2, which shows 12 to 23. The name becomes the suffix of the test's name, so it
// has to be unique and made of letters and digits.
struct PagingCase {
    const char* name;
    int total;
    int current;
    int totalPage;
    int currentPage;
    std::vector<std::string> shown;
};

class LevelSelectPagingTest : public LevelSelectTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(LevelSelectPagingTest, OpensAtThePageOfTheLastPictureAndHidesSlotsPastTheEnd) {
    const PagingCase& c = GetParam();
    Open(c.total, c.current);
    EXPECT_EQ(Pages().GetTotalPage(), c.totalPage);
    EXPECT_EQ(Pages().GetCurrentPage(), c.currentPage);
    EXPECT_EQ(PageText(), std::to_string(c.currentPage) + " / " + std::to_string(c.totalPage));
    EXPECT_EQ(ShownLevels(), c.shown);
}

// Both ends are included, so Range(0, 11) is a full page of twelve. The numbers are text because
// the slots give their level as text.
std::vector<std::string> Range(int first, int last) {
    std::vector<std::string> out;
    for (int k = first; k <= last; ++k) {
        out.push_back(std::to_string(k));
    }
    return out;
}

// The cases sit on the page edges: picture 11 is the last of page 1 and picture 12 the first of
// page 2. Twelve pictures fill one page without adding an empty second, and the 25th opens a
// third.
INSTANTIATE_TEST_SUITE_P(Pages, LevelSelectPagingTest,
                         ::testing::Values(PagingCase{"StartUp", 24, 0, 2, 1, Range(0, 11)},
                                           PagingCase{"BackFromPicture13", 24, 12, 2, 2, Range(12, 23)},
                                           PagingCase{"LastOfAPage", 24, 11, 2, 1, Range(0, 11)},
                                           PagingCase{"OneOnTheLastPage", 25, 24, 3, 3, {"24"}},
                                           PagingCase{"ExactlyOnePage", 12, 5, 1, 1, Range(0, 11)}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelSelectTest, PageButtonsWrapAroundAndTakeTurnsWithTheSlotGroups) {
    Open(25, 0);
    // With 25 pictures there are three pages. The first press goes back from page 1 to 3 and the
    // second forward from 3 to 1, so both wraps are covered before the plain steps.
    const std::vector<std::pair<const char*, int>> presses = {
        {"PrevButton", 3}, {"NextButton", 1}, {"NextButton", 2}, {"NextButton", 3}, {"NextButton", 1}};
    int group = Pages().GetActivePlaceholder();
    for (const auto& [button, page] : presses) {
        rig.Tap(button);
        // The group flips with each press, whichever way the page moves. After three presses
        // forward the group has changed while a page number may have come round again, so the two
        // are tracked separately.
        group = 1 - group;
        EXPECT_EQ(Pages().GetCurrentPage(), page) << button;
        EXPECT_EQ(Pages().GetActivePlaceholder(), group) << button;
        EXPECT_EQ(PageText(), std::to_string(page) + " / 3");
    }
}

TEST_F(LevelSelectTest, WithOnePageTheButtonsRedrawTheSamePageInTheOtherGroup) {
    Open(12, 0);
    rig.Tap("NextButton");
    EXPECT_EQ(Pages().GetActivePlaceholder(), 1);
    EXPECT_EQ(Pages().GetCurrentPage(), 1);
    EXPECT_EQ(ShownLevels(), Range(0, 11));
}

// A saved thumbnail takes the rectangle of the sprite its slot already shows, here 252 x 252, not its own
// 210 x 210.
TEST_F(LevelSelectTest, ASavedThumbnailShowsInPlaceOfTheCatalogueOne) {
    Open(24, 0);
    // Works on a copy of the sprite, so that the wider rectangle does not reach others who share
    // the original. The rectangle differs from 210 x 210 on purpose; with equal sizes the test
    // could not tell which one was used.
    auto shown = std::make_shared<platform::Sprite>(*SlotImage("Page1/Slot4").GetSprite());
    shown->rect = {0, 0, 252, 252};
    SlotImage("Page1/Slot4").SetSprite(shown);
    platform::Texture red(210, 210);
    for (int y = 0; y < 210; ++y) {
        for (int x = 0; x < 210; ++x) {
            red.SetPixel(x, y, {1, 0, 0, 1});
        }
    }
    ColoringSaveTexture saver(rig.Runtime().GetFiles(), rig.Runtime().GetLog(),
                              Progress().GetUnsavedPictures());
    // Picture 3 belongs to the fourth slot, as slots count from one and pictures from zero.
    ASSERT_TRUE(saver.ResizeAndSave(red, "0", "3", 210, 210).Ok());
    // The slots were filled when the scene opened, before this thumbnail was saved. Going to page
    // 2 and back draws page 1 again, and two flips bring it back to the group Page1.
    rig.Tap("NextButton");
    rig.Tap("PrevButton");

    const platform::Sprite& saved = *SlotImage("Page1/Slot4").GetSprite();
    EXPECT_EQ(saved.texture->GetWidth(), 210);
    EXPECT_EQ(saved.texture->GetPixel(100, 100).g, 0.0f);
    EXPECT_EQ(saved.pivot.x, 0.0f);
    EXPECT_EQ(saved.rect, shown->rect);
    EXPECT_TRUE(rig.Runtime().GetLog().Contains("210, 210 -- 252,252"));
    const platform::Sprite& catalogue = *SlotImage("Page1/Slot3").GetSprite();
    // Picture 2 has no saved thumbnail, so its slot must hold the very texture of the catalogue,
    // compared by pointer and not by pixels.
    EXPECT_EQ(catalogue.texture, Progress().GetGameThumbSprite("2")->texture);
    EXPECT_FALSE(rig.Runtime().GetLog().HasErrors());
}

TEST_F(LevelSelectTest, AThumbnailThatNoLongerDecodesGivesWayToTheCatalogue) {
    // No artwork was saved for picture 0, so there is nothing to rebuild the thumbnail from and
    // the catalogue is the last resort.
    ASSERT_TRUE(rig.Runtime().GetFiles().WriteAllText(rig.DataDir() / "thumb0_0.png", "not a picture"));
    Open(24, 0);
    EXPECT_EQ(SlotImage("Page1/Slot1").GetSprite()->texture, Progress().GetGameThumbSprite("0")->texture);
}

TEST_F(LevelSelectTest, ADamagedThumbnailIsRebuiltFromTheSavedPicture) {
    ASSERT_NO_FATAL_FAILURE(SaveRedPicture());
    // Has to follow the save, which writes a good thumbnail of its own and would replace the bad
    // one.
    ASSERT_TRUE(rig.Runtime().GetFiles().WriteAllText(rig.DataDir() / "thumb0_0.png", "not a picture"));
    Open(24, 0);
    ExpectTheRedThumbnailShownAndWritten();
}

// A kill between the picture and its thumbnail leaves the old thumbnail; a thumbnail may also go missing.
class LevelSelectThumbnailTest : public LevelSelectTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelSelectThumbnailTest, AMissingOrOlderThumbnailIsMadeAgainFromThePicture) {
    ASSERT_NO_FATAL_FAILURE(SaveRedPicture());
    const std::filesystem::path thumbnail = rig.DataDir() / "thumb0_0.png";
    if (GetParam()) {
        // The blue thumbnail is written after the red picture and would count as the newer one, so
        // its time is set back to a minute before the picture's. Blue tells an old thumbnail left
        // in place from one made again.
        ASSERT_TRUE(Saver().ResizeAndSave(Filled(210, 210, {0, 0, 1, 1}), "0", "0", 210, 210).Ok());
        std::filesystem::last_write_time(thumbnail,
                                         std::filesystem::last_write_time(rig.DataDir() / "texture0_0.png") -
                                             std::chrono::minutes(1));
    } else {
        std::filesystem::remove(thumbnail);
    }
    Open(24, 0);
    ExpectTheRedThumbnailShownAndWritten();
    // A missing or older thumbnail is an ordinary case and is put right without an error in the
    // log.
    EXPECT_FALSE(rig.Runtime().GetLog().HasErrors());
}

INSTANTIATE_TEST_SUITE_P(Thumbnails, LevelSelectThumbnailTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Older" : "Missing"; });

TEST_F(LevelSelectTest, StartingForgetsTheStickerBackgroundOnly) {
    Vantor::Pretend::PtdPersister& ptd = *rig.Persisters().GetPersister<Vantor::Pretend::PtdPersister>();
    // The pairs are added before the scene loads, since they are dropped as it starts. The second
    // pair shows that the rest of the temporary store survives.
    ptd.GetTemp().AddPair({"SelectedBG", "2"});
    ptd.GetTemp().AddPair({"other", "1"});
    Open(24, 0);
    EXPECT_EQ(ptd.GetTemp().TryGetPair("selectedbg"), nullptr);
    EXPECT_NE(ptd.GetTemp().TryGetPair("other"), nullptr);
}

TEST_F(LevelSelectTest, TappingASlotChoosesItsPictureAndSavesBeforeLeaving) {
    // Picture 12 opens page 2, yet its slots are in the group Page1, as the first page drawn uses
    // that group. Its second slot is therefore picture 12 + 1 = 13.
    Open(24, 12);
    // Removed after opening, so that a file found later can only have been written by the tap.
    std::filesystem::remove(rig.DataDir() / "coloring.txt");
    rig.Tap("Page1/Slot2");
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 13);
    EXPECT_FALSE(rig.ReadData("coloring.txt").empty()) << "every record is written before the load";
}

TEST_F(LevelSelectTest, HomeSavesAndReturnsToTheMenuAskingForAnInterstitial) {
    Open(24, 0);
    // This file is not the colouring progress: finding it again shows that Home saves other
    // records as well.
    std::filesystem::remove(rig.DataDir() / "ratedata.txt");
    rig.Tap("Home");
    rig.Step();
    EXPECT_EQ(rig.Runtime().GetActiveScene()->GetName(), "Menu");
    EXPECT_FALSE(rig.ReadData("ratedata.txt").empty());
    // Compares the whole list, so a second request or one of another kind would fail too.
    EXPECT_EQ(rig.Runtime().GetAdMediation().GetRequests(), std::vector<std::string>{"show interstitial"});
}

} // namespace
} // namespace Mirabeck::Coloring::Testing
