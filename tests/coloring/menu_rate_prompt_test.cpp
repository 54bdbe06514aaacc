#include "coloring/coloring_persister.hpp"
#include "core/game_persisters.hpp"
#include "core/vantor_engine.hpp"
#include "menu_rig.hpp"
#include "monetization/gate/grown_up_gate.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "monetization/rate/rate_persister.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "testing/scene_queries.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Mirabeck::Coloring::Testing {
namespace {

class RatePromptTest : public ::testing::Test {
protected:
    RatePromptTest() {
        Gate().SetUrlOpener(
            std::make_unique<platform::UrlOpener>(rig.Runtime().GetLog(), [this](const std::string& url) {
                opened.push_back(url);
                return true;
            }));
    }
    RateGameSystem::RateGameManager& Rate() {
        return *Vantor::Core::VantorEngine::GetInstance()->GetSystem<RateGameSystem::RateGameManager>();
    }
    Vantor::Pretend::RatePersister& Record() {
        return *rig.Persisters().GetPersister<Vantor::Pretend::RatePersister>();
    }
    Vantor::Monetization::GrownUpGate& Gate() { return *Rate().GetGrownUpGate(); }
    // A press on a pop-up button, then long enough for its press tween to end.
    void Press(std::string_view button) {
        rig.Tap(std::string("RateGameManager/View/Panel/") + std::string(button));
        rig.StepSeconds(0.5f);
    }
    // Fingers held on the given spots of the grown-up check for the time given, then lifted.
    void Hold(const std::vector<std::string>& spots, float seconds) {
        std::vector<platform::Vector2> points;
        for (const std::string& spot : spots) {
            points.push_back(testsupport::ScreenCentre(rig.Find(spot)));
        }
        HoldAt(points, seconds);
    }
    // Fingers 1, 2, ... held at these screen points, in this order.
    void HoldAt(const std::vector<platform::Vector2>& points, float seconds) {
        platform::Input& input = rig.Runtime().GetInput();
        for (std::size_t i = 0; i < points.size(); ++i) {
            input.PushTouchDown(static_cast<int>(i) + 1, points[i]);
        }
        rig.StepSeconds(seconds);
        for (std::size_t i = 0; i < points.size(); ++i) {
            input.PushTouchUp(static_cast<int>(i) + 1, {0, 0});
        }
        rig.Step();
    }

    MenuRig rig;
    std::vector<std::string> opened;
};

struct ShowCase {
    const char* name;
    bool stopped;
    int count;
    bool checkCounter;
    bool opens;
};

class RateShowTest : public RatePromptTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(RateShowTest, OpensOnlyWhenNotAnsweredAndTheCountAllows) {
    const ShowCase& c = GetParam();
    Rate().SetShowCounter(3);
    Record().SetStopRateGame(c.stopped);
    Record().SetRateGameCount(c.count);
    Rate().Show(c.checkCounter);
    EXPECT_EQ(Rate().IsShowing(), c.opens);
    EXPECT_EQ(Record().GetRateGameCount(), c.opens ? 0 : c.count);
}

INSTANTIATE_TEST_SUITE_P(Gates, RateShowTest,
                         ::testing::Values(ShowCase{"CountBelowThreshold", false, 2, true, false},
                                           ShowCase{"CountBelowWithoutCheck", false, 2, false, true},
                                           ShowCase{"CountReached", false, 3, true, true},
                                           ShowCase{"Answered", true, 9, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(RatePromptTest, NoStopsThePromptForGoodAcrossSaves) {
    Rate().Show(false);
    Press("no");
    EXPECT_FALSE(Rate().IsShowing());
    EXPECT_TRUE(Record().GetStopRateGame());
    rig.Persisters().SaveAll();
    EXPECT_EQ(rig.ReadData("ratedata.txt"), R"({"m_stopRateGame":true,"m_counter":0})");
    Rate().Show(false);
    EXPECT_FALSE(Rate().IsShowing());
    EXPECT_TRUE(opened.empty());
}

TEST_F(RatePromptTest, CloseOnlyHidesSoTheNextShowOpensAgain) {
    Rate().Show(false);
    Press("close");
    EXPECT_FALSE(Rate().IsShowing());
    EXPECT_FALSE(Record().GetStopRateGame());
    Rate().Show(false);
    EXPECT_TRUE(Rate().IsShowing());
}

TEST_F(RatePromptTest, OkOpensTheStorePageOnlyOnceAGrownUpHoldsBothSpots) {
    Rate().Show(false);
    Press("ok");
    EXPECT_FALSE(Rate().IsShowing());
    EXPECT_TRUE(Record().GetStopRateGame());
    ASSERT_TRUE(Gate().IsOpen());
    EXPECT_TRUE(opened.empty()) << "nothing leaves the game before the check";

    Hold({"GrownUpCheck/View/SpotLeft", "GrownUpCheck/View/SpotLeft"}, 3.0f);
    Hold({"GrownUpCheck/View/SpotLeft"}, 3.0f);
    Hold({"GrownUpCheck/View/SpotLeft", "GrownUpCheck/View/SpotRight"}, 1.5f);
    EXPECT_TRUE(opened.empty()) << "one spot, or two spots too briefly, does not pass";
    EXPECT_TRUE(Gate().IsOpen());

    Hold({"GrownUpCheck/View/SpotLeft", "GrownUpCheck/View/SpotRight"}, 2.2f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://mirabeck.example/rate"});
    EXPECT_FALSE(Gate().IsOpen());
}

TEST_F(RatePromptTest, RandomTappingNeverPassesTheCheck) {
    Gate().Open("https://mirabeck.example/more-games");
    for (int i = 0; i < 40; ++i) {
        rig.Tap(i % 2 == 0 ? "GrownUpCheck/View/SpotLeft" : "GrownUpCheck/View/SpotRight");
    }
    EXPECT_TRUE(opened.empty());
    rig.Tap("GrownUpCheck/View/Close");
    EXPECT_FALSE(Gate().IsOpen());
}

TEST_F(RatePromptTest, OverlappingSpotsPassWhenEachHasAFingerOfItsOwn) {
    Gate().Open("https://mirabeck.example/more-games");
    platform::RectTransform& left = rig.Find("GrownUpCheck/View/SpotLeft").GetRectTransform();
    platform::RectTransform& right = rig.Find("GrownUpCheck/View/SpotRight").GetRectTransform();
    right.SetAnchoredPosition(left.GetAnchoredPosition() + platform::Vector2{100.0f, 0.0f});
    rig.Step();
    platform::Vector2 l[4];
    platform::Vector2 r[4];
    left.GetWorldCorners(l);
    right.GetWorldCorners(r);
    const float y = (l[0].y + l[2].y) * 0.5f;
    const platform::Vector2 inBoth{(r[0].x + l[2].x) * 0.5f, y};
    const platform::Vector2 leftOnly{(l[0].x + r[0].x) * 0.5f, y};

    HoldAt({inBoth}, 3.0f);
    EXPECT_TRUE(opened.empty()) << "one finger on both spots does not count twice";
    HoldAt({inBoth, leftOnly}, 2.2f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://mirabeck.example/more-games"});
}

TEST_F(RatePromptTest, TheMenuLinkGoesThroughTheCheck) {
    rig.Tap("MoreGames");
    ASSERT_TRUE(Gate().IsOpen());
    Hold({"GrownUpCheck/View/SpotLeft", "GrownUpCheck/View/SpotRight"}, 2.2f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://mirabeck.example/more-games"});
}

struct ArrivalCase {
    const char* name;
    bool fromStickerButton;
    int pictures;
    bool prompts;
};

class RateArrivalTest : public RatePromptTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(RateArrivalTest, TheColouringSystemPromptsOnceEnoughPicturesReachedTheStickerScene) {
    const ArrivalCase& c = GetParam();
    ColoringPersister& progress = *rig.Persisters().GetPersister<ColoringPersister>();
    Rate().SetShowCounter(3);
    for (int picture = 0; picture < c.pictures; ++picture) {
        progress.SetCurrentLevelIndex(picture);
        progress.RecordSelectedLevel();
        progress.RecordSelectedLevel();
    }
    progress.SetIsToStickerScene(c.fromStickerButton);
    rig.Load("LevelSelect");
    EXPECT_EQ(Rate().IsShowing(), c.prompts);
    EXPECT_FALSE(progress.GetIsToStickerScene());
    EXPECT_EQ(progress.GetTotalSelectedLevel(), c.prompts ? 0 : c.pictures);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, RateArrivalTest,
                         ::testing::Values(ArrivalCase{"TwoPictures", true, 2, false},
                                           ArrivalCase{"ThreePictures", true, 3, true},
                                           ArrivalCase{"NotFromTheStickerButton", false, 3, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RatePromptWithoutSoundTest, AnEngineWithoutAudioStillPromptsOnArrival) {
    PatchedAssets assets("SystemAudio", R"({"name": "AudioSystem", "components": []})");
    MenuRig rig(true, assets.Path());
    ColoringPersister& progress = *rig.Persisters().GetPersister<ColoringPersister>();
    for (int picture = 0; picture < 3; ++picture) {
        progress.SetCurrentLevelIndex(picture);
        progress.RecordSelectedLevel();
    }
    progress.SetIsToStickerScene(true);
    rig.Load("LevelSelect");
    auto& rate = *Vantor::Core::VantorEngine::GetInstance()->GetSystem<RateGameSystem::RateGameManager>();
    EXPECT_TRUE(rate.IsShowing());
    EXPECT_EQ(progress.GetTotalSelectedLevel(), 0);
}

} // namespace
} // namespace Mirabeck::Coloring::Testing
