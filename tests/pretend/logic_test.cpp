/*
 * Checks the scene logic that turns events and taps into counts, stages, toggles and solved
 * puzzles, along with the random number draw behind it. Most tests load the Logic scene, send an
 * event from an object or tap a node, and compare the ids the Party probe got, in order, or which
 * nodes are active. The probe journal is reached through a free function and keeps growing during
 * a test, so it is cleared where only later events matter. The draw test needs no scene and calls
 * the generator directly.
 */
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/text.hpp"
#include "play_input.hpp"
#include "pretend/behaviours/logic/ptd_random_number.hpp"
#include "pretend_rig.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

using Strings = std::vector<std::string>;

// Reads the node's own active flag, so a hidden parent does not make its children count as hidden
// here.
bool Shown(PretendRig& rig, std::string_view path) {
    return rig.Node(path).IsActiveSelf();
}

// Looks the point up anew for each tap, so a node that has moved since the last one is still hit.
void TapNode(PretendRig& rig, std::string_view path) {
    Tap(rig.Runtime(), ScreenPoint(rig.Node(path)));
}

TEST(Counter, ReportsEachCountAndTheMaximumEveryTimeItIsReached) {
    PretendRig rig;
    rig.Load("Logic");
    for (int i = 0; i < 3; ++i) {
        Send(rig, "Canvas/Main/Basket", "apple_in_basket");
    }
    // With the maximum at 3, the third apple reports the maximum before its own count.
    EXPECT_EQ(Got("Party"), (Strings{"basket1", "basket2", "party_go_basket", "basket3"}));
    EXPECT_EQ(rig.Node("Canvas/Main/Basket/Count").GetComponent<platform::Text>()->GetText(), "3");

    ProbeJournal().clear();
    Send(rig, "Canvas/Main/Basket", "apple_in_basket");
    // Clearing the journal does not touch the counter: the fourth apple makes 4, and a count
    // beyond the maximum reports it again.
    EXPECT_EQ(Got("Party"), (Strings{"party_go_basket", "basket4"}));
    // Cleared before the maximum is raised, so the check below also shows that raising it reports
    // nothing to Party.
    ProbeJournal().clear();
    Send(rig, "Canvas/Main/Basket", "max_basket");
    Send(rig, "Canvas/Main/Basket", "apple_in_basket");
    EXPECT_EQ(Got("Party"), Strings{"basket5"}) << "a larger maximum, set by event, is not reached yet";
}

TEST(Sequence, StepsThroughTheStagesAndShowsTheLastAgainWhenSteppedBackFromPastTheEnd) {
    PretendRig rig;
    rig.Load("Logic");
    const char* stages[] = {"Canvas/Main/FlowerPot/Seed", "Canvas/Main/FlowerPot/Sprout",
                            "Canvas/Main/FlowerPot/Bud", "Canvas/Main/FlowerPot/Bloom"};
    // Names come in the order of the stages array, so two names mean an overlap and not which of
    // them appeared first.
    const auto shown = [&] {
        Strings names;
        for (const char* stage : stages) {
            if (Shown(rig, stage)) {
                names.push_back(rig.Node(stage).GetName());
            }
        }
        return names;
    };
    EXPECT_EQ(shown(), Strings{"Seed"});
    Send(rig, "Canvas/Main/Party", "ev_unwatered");
    rig.Step(20);
    EXPECT_EQ(shown(), Strings{"Seed"}) << "no step before the first";

    Send(rig, "Canvas/Main/Party", "ev_watered");
    EXPECT_EQ(shown(), (Strings{"Seed", "Sprout"})) << "the seed plays its done tween first";
    // Gives the done tween time to end; only then is the old stage hidden.
    rig.Step(20);
    EXPECT_EQ(shown(), Strings{"Sprout"});

    // From Sprout these three lead to Bud, to Bloom and past the end, where the finished flower is
    // reported.
    for (int i = 0; i < 3; ++i) {
        Send(rig, "Canvas/Main/Party", "ev_watered");
        rig.Step(20);
    }
    EXPECT_EQ(shown(), Strings{}) << "past the end the bloom was left too";
    EXPECT_EQ(Got("Party"), Strings{"party_go_flower"});
    Send(rig, "Canvas/Main/Party", "ev_watered");
    EXPECT_EQ(Got("Party"), Strings{"party_go_flower"}) << "a further next does nothing";

    // A single step back reaches Bloom, which also shows that the extra watering did not move the
    // place further past the end.
    Send(rig, "Canvas/Main/Party", "ev_unwatered");
    rig.Step(30);
    EXPECT_EQ(shown(), Strings{"Bloom"}) << "stepping back shows the last stage, and it stays";
    Send(rig, "Canvas/Main/Party", "ev_unwatered");
    rig.Step(30);
    EXPECT_EQ(shown(), Strings{"Bud"});
}

// Both bounds belong to the range, and min may be the larger one.
struct DrawRange {
    int min;
    int max;
};

class RandomDraw : public ::testing::TestWithParam<DrawRange> {};

// Every number of the range comes up, the top one too; a range of one number always gives it, and the
// bounds may come either way round.
TEST_P(RandomDraw, EveryNumberOfTheRangeComesUpAndNoOther) {
    const auto [min, max] = GetParam();
    // Sorted for the checks only; the draw itself gets the bounds as the case gives them.
    const int low = std::min(min, max);
    const int high = std::max(min, max);
    std::set<int> seen;
    // The widest range, 5 to -2, holds eight numbers. With even draws the chance that 400 of them
    // miss one is far below one in a billion billion, so a failure here is not bad luck.
    for (int i = 0; i < 400; ++i) {
        const int drawn = PtdRandomNumber::GetRandom(min, max);
        ASSERT_GE(drawn, low);
        ASSERT_LE(drawn, high);
        seen.insert(drawn);
    }
    // The bounds were asserted on each draw, so a full count proves that no number is missing: 5 -
    // (-2) + 1 = 8.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low + 1));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomDraw,
                         ::testing::Values(DrawRange{1, 4}, DrawRange{3, 3}, DrawRange{5, -2},
                                           DrawRange{0, 1}));

TEST(RandomVisitor, ExactlyOneVisitorComesOnEveryVisit) {
    PretendRig rig;
    for (int visit = 0; visit < 5; ++visit) {
        // Each load is a new visit on the same rig. Which visitor comes is left open; only their
        // number is checked.
        rig.Load("Logic");
        int visitors = 0;
        for (const char* v : {"Butterfly", "Bird", "Squirrel"}) {
            visitors += Shown(rig, std::string("Canvas/Main/Tree/Visitors/") + v) ? 1 : 0;
        }
        EXPECT_EQ(visitors, 1) << "visit " << visit;
    }
}

TEST(Toggle, TheHandleHidesTheDrawerAndBringsItBack) {
    PretendRig rig;
    rig.Load("Logic");
    TapNode(rig, "Canvas/Main/DrawerHandle");
    EXPECT_FALSE(Shown(rig, "Canvas/Main/Drawer"));
    // The handle lies beside the drawer and not below it, so it can still be tapped while the
    // drawer is hidden.
    TapNode(rig, "Canvas/Main/DrawerHandle");
    EXPECT_TRUE(Shown(rig, "Canvas/Main/Drawer")) << "a hidden owner still hears the toggle";
}

TEST(Puzzle, LightingAllLanternsSolvesItOnceAndListedNonConditionsTakeNoPart) {
    PretendRig rig;
    rig.Load("Logic");
    // Three taps leave the first lantern lit: on, off, on.
    TapNode(rig, "Canvas/Main/Lanterns/Lantern1");
    TapNode(rig, "Canvas/Main/Lanterns/Lantern1");
    TapNode(rig, "Canvas/Main/Lanterns/Lantern1");
    TapNode(rig, "Canvas/Main/Lanterns/Lantern2");
    EXPECT_EQ(Got("Party"), (Strings{"lantern_on", "lantern_off", "lantern_on", "lantern_on"}));
    TapNode(rig, "Canvas/Main/Lanterns/Lantern3");
    rig.Step();
    EXPECT_EQ(Got("Party").back(), "party_go_lanterns");
    // Puts the third lantern out and lights it again, so the solved state is reached a second time
    // and must not be reported again.
    TapNode(rig, "Canvas/Main/Lanterns/Lantern3");
    TapNode(rig, "Canvas/Main/Lanterns/Lantern3");
    rig.Step();
    EXPECT_EQ(std::count(ProbeJournal().begin(), ProbeJournal().end(), "Party got party_go_lanterns Global"),
              1);
}

// A lantern that goes takes no more part: the others light the puzzle, and nothing reads the one gone.
TEST(Puzzle, ADestroyedLanternIsForgottenAndTheOthersSolveIt) {
    PretendRig rig;
    rig.Load("Logic");
    rig.Node("Canvas/Main/Lanterns/Lantern2").Destroy();
    rig.Step();
    // Lantern2 was never lit, so the puzzle would stay unsolved if it still counted.
    TapNode(rig, "Canvas/Main/Lanterns/Lantern1");
    TapNode(rig, "Canvas/Main/Lanterns/Lantern3");
    rig.Step();
    EXPECT_EQ(Got("Party").back(), "party_go_lanterns");
}

struct SavedTap {
    const char* object; // below Canvas/Main
    // Kept as text, since a saved value need not be a number.
    const char* saved;
    const char* firstTap;
};

class SavedTapIndex : public ::testing::TestWithParam<SavedTap> {};

// The expected reports follow from wrapping the index into the cycle. For the lantern's two, 99
// becomes 1 and -3 becomes -3 + 4 = 1, both lantern_off; for the moon's three, 5 becomes 2 and -5
// becomes -5 + 6 = 1. The text "lit" acts like 0.
TEST_P(SavedTapIndex, IsBroughtIntoTheCycleOnLoad) {
    const std::string path = GetParam().object;
    // The last part of the path: "Lanterns/Lantern1" gives "Lantern1". Without a slash rfind
    // returns npos, and npos + 1 wraps to 0, so "Moon" is kept whole.
    const std::string id = path.substr(path.rfind('/') + 1);
    PretendRig rig;
    // Must be written before the load, which is when the saved index is read.
    rig.WriteData("ptddata.txt", std::string(R"({"m_sceneData":[{"m_sceneId":"sticker","m_saveables":[)") +
                                     R"({"id":")" + id + R"(","kv":[{"k":"tap_idx0","v":")" +
                                     GetParam().saved + R"("}]}]}]})");
    rig.Load("Logic");
    TapNode(rig, "Canvas/Main/" + path);
    EXPECT_EQ(Got("Party"), Strings{GetParam().firstTap});
}

// The lantern cycles through two reports, the moon through three: a negative index counts back from the
// end of the cycle.
INSTANTIATE_TEST_SUITE_P(Tappable, SavedTapIndex,
                         ::testing::Values(SavedTap{"Lanterns/Lantern1", "0", "lantern_on"},
                                           SavedTap{"Lanterns/Lantern1", "1", "lantern_off"},
                                           SavedTap{"Lanterns/Lantern1", "99", "lantern_off"},
                                           SavedTap{"Lanterns/Lantern1", "-3", "lantern_off"},
                                           SavedTap{"Lanterns/Lantern1", "-4", "lantern_on"},
                                           SavedTap{"Lanterns/Lantern1", "lit", "lantern_on"},
                                           SavedTap{"Moon", "-1", "moon_new"},
                                           SavedTap{"Moon", "-2", "moon_full"},
                                           SavedTap{"Moon", "-5", "moon_full"},
                                           SavedTap{"Moon", "5", "moon_new"}));

} // namespace
} // namespace Vantor::Pretend::Testing
