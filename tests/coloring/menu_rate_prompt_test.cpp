/*
 * Drives the rating prompt and the grown-up check behind it through a running game, then reads
 * back what shows, what the rating record holds and which addresses were opened. The prompt's ok
 * button hands over to the check, and a hold that passes there reaches the URL opener, which the
 * fixture swaps for one that appends to a list. Tests set the record and the threshold before they
 * call Show or load a scene, since those calls make the decision. Pushed input is followed by
 * stepped frames before anything is checked.
 */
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
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Mirabeck::Coloring::Testing {
namespace {

class RatePromptTest : public ::testing::Test {
protected:
    RatePromptTest() {
        // The rig is a member, so the game is already running when this body asks the engine for
        // the gate. The replacement opener records each address instead of leaving the game, so a
        // test can compare the whole list, order and repeats included.
        Gate().SetUrlOpener(
            std::make_unique<platform::UrlOpener>(rig.Runtime().GetLog(), [this](const std::string& url) {
                opened.push_back(url);
                return true;
            }));
    }
    // Looked up again on each call and dereferenced unchecked, so it needs the rig's game to be
    // running.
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
        // All spots become screen points before the first finger goes down. Naming one spot twice
        // puts two fingers on the same point, which is how a test tries to pass with a single
        // spot.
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
            // Ids start at 1 and the lifting loop below uses the same numbering, so each finger
            // that goes down is the one that comes up.
            input.PushTouchDown(static_cast<int>(i) + 1, points[i]);
        }
        rig.StepSeconds(seconds);
        for (std::size_t i = 0; i < points.size(); ++i) {
            input.PushTouchUp(static_cast<int>(i) + 1, {0, 0});
        }
        // This frame runs with the fingers lifted. Without it, a second Hold straight after would
        // push its touches down in the same frame as these releases, and the two holds could run
        // together.
        rig.Step();
    }

    // A finger touches the screen out of the way: the device has a touch screen.
    void TouchTheScreen() {
        platform::Input& input = rig.Runtime().GetInput();
        // Id 9 stays clear of the ids HoldAt gives out from 1 upwards. The step between down and
        // up puts them in different frames.
        input.PushTouchDown(9, {1, 1});
        rig.Step();
        input.PushTouchUp(9, {1, 1});
        rig.Step();
    }

    MenuRig rig;
    // Addresses in the order they were opened; empty means that nothing has left the game.
    std::vector<std::string> opened;
};

struct ShowCase {
    const char* name;
    bool stopped;
    int count;
    // False skips the comparison with the threshold, so a count of 2 against 3 still opens the
    // prompt.
    bool checkCounter;
    bool opens;
};

class RateShowTest : public RatePromptTest, public ::testing::WithParamInterface<ShowCase> {};

// Opening spends the count: with a threshold of 3, a count of 3 opens the prompt and drops to 0. A
// refused Show leaves the count alone, so 2 stays 2 and 9 stays 9.
TEST_P(RateShowTest, OpensOnlyWhenNotAnsweredAndTheCountAllows) {
    const ShowCase& c = GetParam();
    Rate().SetShowCounter(3);
    Record().SetStopRateGame(c.stopped);
    Record().SetRateGameCount(c.count);
    Rate().Show(c.checkCounter);
    EXPECT_EQ(Rate().IsShowing(), c.opens);
    EXPECT_EQ(Record().GetRateGameCount(), c.opens ? 0 : c.count);
}

// The Answered row has a high count and skips the counter check, so the recorded answer is the one
// thing left that can hold the prompt back.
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
    // The whole text is compared, so renaming or reordering a saved field fails here.
    EXPECT_EQ(rig.ReadData("ratedata.txt"), R"({"m_stopRateGame":true,"m_counter":0})");
    // Show(false) ignores the count, so it is the recorded answer that keeps the prompt shut this
    // time.
    Rate().Show(false);
    EXPECT_FALSE(Rate().IsShowing());
    EXPECT_TRUE(opened.empty());
}

// Close differs from no in that it leaves the record unanswered, and a later Show is free to open
// the prompt.
TEST_F(RatePromptTest, CloseOnlyHidesSoTheNextShowOpensAgain) {
    Rate().Show(false);
    Press("close");
    EXPECT_FALSE(Rate().IsShowing());
    EXPECT_FALSE(Record().GetStopRateGame());
    Rate().Show(false);
    EXPECT_TRUE(Rate().IsShowing());
}

// Pressing ok hides the prompt at once, but the answer is recorded only when the page opens.
// Someone stopped by the check has therefore not used up the prompt.
TEST_F(RatePromptTest, OkOpensTheStorePageOnlyOnceAGrownUpHoldsBothSpots) {
    Rate().Show(false);
    Press("ok");
    EXPECT_FALSE(Rate().IsShowing());
    EXPECT_FALSE(Record().GetStopRateGame()) << "not answered before the page opens";
    ASSERT_TRUE(Gate().IsOpen());
    EXPECT_TRUE(opened.empty()) << "nothing leaves the game before the check";

    // Three attempts that must fail: two fingers on one spot for 3 seconds, one finger for 3
    // seconds, and both spots for 1.5 seconds. The check stays open through all of them, so the
    // next hold needs no new press of ok.
    Hold({"GrownUpCheck/View/Touch/SpotLeft", "GrownUpCheck/View/Touch/SpotLeft"}, 3.0f);
    Hold({"GrownUpCheck/View/Touch/SpotLeft"}, 3.0f);
    Hold({"GrownUpCheck/View/Touch/SpotLeft", "GrownUpCheck/View/Touch/SpotRight"}, 1.5f);
    EXPECT_TRUE(opened.empty()) << "one spot, or two spots too briefly, does not pass";
    EXPECT_TRUE(Gate().IsOpen());

    // The same two spots pass at 2.2 seconds after failing at 1.5, so the required time lies
    // between the two.
    Hold({"GrownUpCheck/View/Touch/SpotLeft", "GrownUpCheck/View/Touch/SpotRight"}, 2.2f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://mirabeck.example/rate"});
    EXPECT_FALSE(Gate().IsOpen());
    EXPECT_TRUE(Record().GetStopRateGame());
}

TEST_F(RatePromptTest, EscapeClosesTheCheckThenThePromptWithoutAnAnswer) {
    Rate().Show(false);
    Press("ok");
    // Ok has hidden the prompt, so it is shown again while the check is still open. With both up,
    // the test can see that each Escape closes one of them, the check first.
    Rate().Show(false);
    ASSERT_TRUE(Gate().IsOpen() && Rate().IsShowing());
    const auto escape = [this] {
        rig.Runtime().GetInput().PushKeyDown(platform::Key::Escape);
        rig.Step();
        rig.Runtime().GetInput().PushKeyUp(platform::Key::Escape);
        rig.StepSeconds(0.5f);
    };
    escape();
    EXPECT_FALSE(Gate().IsOpen());
    EXPECT_TRUE(Rate().IsShowing());
    escape();
    EXPECT_FALSE(Rate().IsShowing());
    EXPECT_FALSE(Record().GetStopRateGame());
    EXPECT_TRUE(opened.empty());
}

// Closing the check counts as no answer, just like closing the prompt, so the prompt may come
// back.
TEST_F(RatePromptTest, RateThenGivingUpTheCheckLeavesThePromptToComeBack) {
    Rate().Show(false);
    Press("ok");
    rig.Tap("GrownUpCheck/View/Close");
    EXPECT_FALSE(Gate().IsOpen());
    EXPECT_FALSE(Record().GetStopRateGame());
    EXPECT_TRUE(opened.empty());
    Rate().Show(false);
    EXPECT_TRUE(Rate().IsShowing());
}

TEST_F(RatePromptTest, RandomTappingNeverPassesTheCheck) {
    // Without an earlier touch the check opens in its mouse form, where the touch spots are not
    // active. Tests that go through Press need no such call, because Press already taps with a
    // finger.
    TouchTheScreen();
    Gate().Open("https://mirabeck.example/more-games");
    // Each spot gets 20 taps in turn, but every finger is lifted before the next one lands, so the
    // two spots are not held together.
    for (int i = 0; i < 40; ++i) {
        rig.Tap(i % 2 == 0 ? "GrownUpCheck/View/Touch/SpotLeft" : "GrownUpCheck/View/Touch/SpotRight");
    }
    EXPECT_TRUE(opened.empty());
    rig.Tap("GrownUpCheck/View/Close");
    EXPECT_FALSE(Gate().IsOpen());
}

TEST_F(RatePromptTest, OverlappingSpotsPassWhenEachHasAFingerOfItsOwn) {
    TouchTheScreen();
    Gate().Open("https://mirabeck.example/more-games");
    platform::RectTransform& left = rig.Find("GrownUpCheck/View/Touch/SpotLeft").GetRectTransform();
    platform::RectTransform& right = rig.Find("GrownUpCheck/View/Touch/SpotRight").GetRectTransform();
    // The right spot moves to 100 units from the left one, so the two overlap as long as they are
    // wider than that.
    right.SetAnchoredPosition(left.GetAnchoredPosition() + platform::Vector2{100.0f, 0.0f});
    rig.Step();
    platform::Vector2 l[4];
    platform::Vector2 r[4];
    left.GetWorldCorners(l);
    right.GetWorldCorners(r);
    // Corners 0 and 2 are opposite ones, taken as the low and high ends. If the left spot spans x
    // 0 to 300 and the right one 100 to 400, inBoth lands at 200, inside both, and leftOnly at 50,
    // inside the left alone.
    const float y = (l[0].y + l[2].y) * 0.5f;
    const platform::Vector2 inBoth{(r[0].x + l[2].x) * 0.5f, y};
    const platform::Vector2 leftOnly{(l[0].x + r[0].x) * 0.5f, y};

    HoldAt({inBoth}, 3.0f);
    EXPECT_TRUE(opened.empty()) << "one finger on both spots does not count twice";
    // The finger on both spots goes down first. If the left spot simply claimed it, the second
    // finger, which fits only the left, would leave the right spot empty; the check has to give
    // the first finger to the right spot.
    HoldAt({inBoth, leftOnly}, 2.2f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://mirabeck.example/more-games"});
}

// The tap on the link is itself a finger touch, so the check opens in its touch form and the hold
// finds its spots.
TEST_F(RatePromptTest, TheMenuLinkGoesThroughTheCheck) {
    rig.Tap("MoreGames");
    ASSERT_TRUE(Gate().IsOpen());
    Hold({"GrownUpCheck/View/Touch/SpotLeft", "GrownUpCheck/View/Touch/SpotRight"}, 2.2f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://mirabeck.example/more-games"});
}

// Named relative to the key the check asks for, because that key is known only once the check is
// open and a case cannot name it in advance.
enum class HeldKeys { None, Asked, Other, AskedAndOther };

// One way of holding the check, done `holds` times with everything let go in between: where each touch is
// and where it comes from, the keys held, and for how long.
struct HoldCase {
    const char* name;
    bool touchScreen; // a finger touched before the check opened
    // Paths are relative to GrownUpCheck/View/, and the position in the list gives the finger id,
    // starting at 1.
    std::vector<std::pair<const char*, platform::TouchSource>> touches;
    HeldKeys keys;
    float seconds;
    // With 2, the case shows that time does not add up across holds: twice 1.5 seconds is 3.0 in
    // total, yet it must fail.
    int holds;
    bool passes;
};

class GateHoldTest : public RatePromptTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(GateHoldTest, PassesOnlyAGrownUpsHold) {
    const HoldCase& c = GetParam();
    platform::Input& input = rig.Runtime().GetInput();
    if (c.touchScreen) {
        TouchTheScreen();
    }
    Gate().Open("https://mirabeck.example/more-games");
    rig.Step();
    // The form depends on whether a finger has touched the screen before: touch form if so, mouse
    // form otherwise.
    ASSERT_EQ(Gate().AsksForMouse(), !c.touchScreen);
    const platform::Key asked = Gate().GetAskedKey();
    // Picks a key that differs from the asked one: Down when Up is asked, Up in every other case.
    const platform::Key other = asked == platform::Key::Up ? platform::Key::Down : platform::Key::Up;
    std::vector<platform::Key> keys;
    if (c.keys == HeldKeys::Asked || c.keys == HeldKeys::AskedAndOther) {
        keys.push_back(asked);
    }
    if (c.keys == HeldKeys::Other || c.keys == HeldKeys::AskedAndOther) {
        keys.push_back(other);
    }
    for (int hold = 0; hold < c.holds; ++hold) {
        for (std::size_t i = 0; i < c.touches.size(); ++i) {
            const auto& [spot, source] = c.touches[i];
            const platform::Vector2 at =
                testsupport::ScreenCentre(rig.Find(std::string("GrownUpCheck/View/") + spot));
            // The mouse goes through the same call as a finger; the source alone tells them apart.
            input.PushTouchDown(static_cast<int>(i) + 1, at, source);
        }
        for (const platform::Key key : keys) {
            input.PushKeyDown(key);
        }
        rig.StepSeconds(c.seconds);
        for (std::size_t i = 0; i < c.touches.size(); ++i) {
            input.PushTouchUp(static_cast<int>(i) + 1, {0, 0});
        }
        for (const platform::Key key : keys) {
            input.PushKeyUp(key);
        }
        // Frames with nothing held separate this hold from the next, and bring the held time back
        // to 0 before the checks after the loop.
        rig.Step();
        rig.Step();
    }
    EXPECT_EQ(opened.size(), c.passes ? 1u : 0u);
    EXPECT_EQ(Gate().IsOpen(), !c.passes);
    EXPECT_EQ(Gate().GetHeldTime(), 0.0f) << "letting go starts the hold again";
}

using platform::TouchSource;
constexpr auto kFinger = TouchSource::Finger;
constexpr auto kMouse = TouchSource::Mouse;
constexpr auto kEmulated = TouchSource::Emulated;

// Failing rows held for 3.0 seconds outlast the 2.2 that passes, so they fail for what is held and
// not for how long. Emulated touches do not count in either form, even beside a real finger or the
// asked key, and holding the asked key together with another one fails too.
INSTANTIATE_TEST_SUITE_P(
    Holds, GateHoldTest,
    ::testing::Values(
        HoldCase{"TwoFingers",
                 true,
                 {{"Touch/SpotLeft", kFinger}, {"Touch/SpotRight", kFinger}},
                 HeldKeys::None,
                 2.2f,
                 1,
                 true},
        HoldCase{"TwoFingersLetGoEarly",
                 true,
                 {{"Touch/SpotLeft", kFinger}, {"Touch/SpotRight", kFinger}},
                 HeldKeys::None,
                 1.5f,
                 2,
                 false},
        HoldCase{"EmulatedPinch",
                 true,
                 {{"Touch/SpotLeft", kEmulated}, {"Touch/SpotRight", kEmulated}},
                 HeldKeys::None,
                 3.0f,
                 1,
                 false},
        HoldCase{"FingerAndEmulatedFinger",
                 true,
                 {{"Touch/SpotLeft", kFinger}, {"Touch/SpotRight", kEmulated}},
                 HeldKeys::None,
                 3.0f,
                 1,
                 false},
        HoldCase{"MouseAndKey", false, {{"Mouse/Spot", kMouse}}, HeldKeys::Asked, 2.2f, 1, true},
        HoldCase{"MouseAndKeyLetGoEarly", false, {{"Mouse/Spot", kMouse}}, HeldKeys::Asked, 1.5f, 2, false},
        HoldCase{"MouseAlone", false, {{"Mouse/Spot", kMouse}}, HeldKeys::None, 3.0f, 1, false},
        HoldCase{"KeyAlone", false, {}, HeldKeys::Asked, 3.0f, 1, false},
        HoldCase{"MouseAndAnotherKey", false, {{"Mouse/Spot", kMouse}}, HeldKeys::Other, 3.0f, 1, false},
        HoldCase{"MouseAndKeyAmongOthers",
                 false,
                 {{"Mouse/Spot", kMouse}},
                 HeldKeys::AskedAndOther,
                 3.0f,
                 1,
                 false},
        HoldCase{
            "EmulatedFingerAndKey", false, {{"Mouse/Spot", kEmulated}}, HeldKeys::Asked, 3.0f, 1, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RatePromptTest, AFingerOnTheScreenTurnsTheMouseFormIntoTheTouchForm) {
    Gate().Open("https://mirabeck.example/more-games");
    rig.Step();
    ASSERT_TRUE(Gate().AsksForMouse());
    EXPECT_EQ(testsupport::FindActiveNode(rig.Runtime(), "GrownUpCheck/View/Touch"), nullptr);
    // The touch lands in a corner while the check is already open, so the form changes without the
    // check being opened again.
    rig.Runtime().GetInput().PushTouchDown(1, {1, 1});
    rig.Step();
    EXPECT_FALSE(Gate().AsksForMouse());
    EXPECT_EQ(testsupport::FindActiveNode(rig.Runtime(), "GrownUpCheck/View/Mouse"), nullptr);
    EXPECT_NE(testsupport::FindActiveNode(rig.Runtime(), "GrownUpCheck/View/Touch"), nullptr);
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
        // Recorded twice for the same picture, which must count once. Two pictures therefore stay
        // at 2, under the threshold of 3, where counting each call would give 4 and open the
        // prompt.
        progress.RecordSelectedLevel();
        progress.RecordSelectedLevel();
    }
    progress.SetIsToStickerScene(c.fromStickerButton);
    // The scene load triggers the decision, so the threshold, the pictures and the flag must all
    // be set before it.
    rig.Load("LevelSelect");
    EXPECT_EQ(Rate().IsShowing(), c.prompts);
    // The flag is cleared whether or not the prompt opened, so it serves one arrival. The picture
    // total goes back to 0 only when the prompt was shown.
    EXPECT_FALSE(progress.GetIsToStickerScene());
    EXPECT_EQ(progress.GetTotalSelectedLevel(), c.prompts ? 0 : c.pictures);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, RateArrivalTest,
                         ::testing::Values(ArrivalCase{"TwoPictures", true, 2, false},
                                           ArrivalCase{"ThreePictures", true, 3, true},
                                           ArrivalCase{"NotFromTheStickerButton", false, 3, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Every photo counts one more and nothing resets the count once the prompt is answered.
TEST_F(RatePromptTest, TheCountStopsOnceAnsweredAndNeverPassesItsMaximum) {
    Record().SetRateGameCount(5);
    Record().SetStopRateGame(true);
    Rate().AddCount();
    EXPECT_EQ(Record().GetRateGameCount(), 5);
    Record().SetStopRateGame(false);
    // One more would overflow a signed int, which is undefined behaviour, so the count has to stay
    // where it is.
    Record().SetRateGameCount(std::numeric_limits<int>::max());
    Rate().AddCount();
    EXPECT_EQ(Record().GetRateGameCount(), std::numeric_limits<int>::max());
}

TEST(RatePromptWithoutSoundTest, AnEngineWithoutAudioStillPromptsOnArrival) {
    // An audio system with no components stands in for the real one. The folder is declared before
    // the rig, so it is destroyed after it and lasts as long as the game that reads from it. The
    // shared fixture does not fit here, because its rig uses the default assets.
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
