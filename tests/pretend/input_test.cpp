/*
 * Plays held fingers, swipes and object events into the Input scene and checks what the pumps, the
 * balloon and the sticker tray make of them. A test builds its own rig and loads the scene before
 * it looks up a node, then turns the node into a screen point and lets the runtime carry the
 * gesture. Results come from the event ids the Party probe recorded, or from state left on the
 * nodes, such as a sprite name, a parent or a position. Extra steps are run where something must
 * settle before it is read.
 */
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/image.hpp"
#include "play_input.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend_rig.hpp"
#include "util/image_extensions.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

using Strings = std::vector<std::string>;

struct PressCase {
    const char* pump;
    std::vector<int> holds; // frames of 1/60 s, each followed by a release
    // The total over all the holds together, not per hold.
    int puffs;
};

class Press : public ::testing::TestWithParam<PressCase> {};

TEST_P(Press, ReportsEachHeldDuration) {
    PretendRig rig;
    rig.Load("Input");
    const platform::Vector2 at = ScreenPoint(rig.Node(std::string("Canvas/Main/") + GetParam().pump));
    for (int frames : GetParam().holds) {
        Hold(rig.Runtime(), at, frames);
    }
    const Strings got = Got("Party");
    EXPECT_EQ(Count(got, "pump_puff"), GetParam().puffs);
    // Down and up come once per hold whatever its length: {59, 59} expects two of each and no
    // puff.
    EXPECT_EQ(Count(got, "pump_down"), static_cast<int>(GetParam().holds.size()));
    EXPECT_EQ(Count(got, "pump_up"), static_cast<int>(GetParam().holds.size()));
}

// If Pump kept its time over a release, 59 + 59 = 118 frames would give one puff and 59 + 62 = 121
// would give two; the expected 0 and 1 hold only when each press is timed alone. FootPump does
// keep it: 36 + 36 = 72 frames.
INSTANTIATE_TEST_SUITE_P(
    Pressable, Press,
    ::testing::Values(PressCase{"Pump", {150}, 2},               // 2.5 s held: one puff a second
                      PressCase{"Pump", {59, 59}, 0},            // a release starts the second again
                      PressCase{"Pump", {59, 62}, 1},            //
                      PressCase{"FootPump", {36, 36}, 1},        // 0.6 s twice adds up to one puff
                      PressCase{"FootPump", {36, 36, 300}, 1})); // and never another

std::string BalloonSize(PretendRig& rig) {
    return ImageExtensions::SpriteName(*rig.Node("Canvas/Main/Balloon").GetComponent<platform::Image>());
}

TEST(Balloon, GrowsWithEachPuffAndStartsSmallAgainWhenItPops) {
    PretendRig rig;
    rig.Load("Input");
    // The size before any puff goes in first, so six puffs leave seven entries.
    Strings sizes{BalloonSize(rig)};
    for (int puff = 0; puff < 6; ++puff) {
        Send(rig, "Canvas/Main/Pump", "pump_puff");
        sizes.push_back(BalloonSize(rig));
    }
    // Puffs one to three step from b1 to b4, the fourth leaves b4 in place, the fifth brings b1
    // back and the sixth gives b2.
    EXPECT_EQ(sizes, (Strings{"b1", "b2", "b3", "b4", "b4", "b1", "b2"}));
    EXPECT_EQ(Count(Got("Party"), "party_go_balloon"), 1);
    Send(rig, "Canvas/Main/FootPump", "pump_puff");
    EXPECT_EQ(BalloonSize(rig), "b2") << "the balloon listens to its own pump only";
}

// The balloon's place in its list of sizes is saved: after a reload the next puff grows it on from there.
TEST(Balloon, KeepsItsSizeAcrossAReloadAndGrowsOnFromIt) {
    PretendRig rig;
    rig.Load("Input");
    Send(rig, "Canvas/Main/Pump", "pump_puff");
    Send(rig, "Canvas/Main/Pump", "pump_puff");
    rig.Controller().Save();
    rig.Load("Input");
    EXPECT_EQ(BalloonSize(rig), "b3");
    // From the saved b3 this puff must give b4; counted from the first size it would give b2.
    Send(rig, "Canvas/Main/Pump", "pump_puff");
    EXPECT_EQ(BalloonSize(rig), "b4") << "the list goes on from the saved place, not from the first size";
}

// The tray's own offset: 0 as loaded, and negative once it is scrolled to the left.
float TrayX(PretendRig& rig) {
    return rig.Node("Canvas/Main/Drawer/StickerPanel/Tray").GetRectTransform().GetAnchoredPosition().x;
}

TEST(Scrollable, SwipesOnTheStickersScrollTheTrayWithinItsLimits) {
    PretendRig rig;
    rig.Load("Input");
    const platform::Vector2 cat = ScreenPoint(rig.Node("Canvas/Main/Drawer/StickerPanel/Tray/Cat"));
    Drag(rig.Runtime(), cat, cat + platform::Vector2{-200.0f, 0.0f}, 10);
    EXPECT_LT(TrayX(rig), -150.0f);
    Drag(rig.Runtime(), cat, cat + platform::Vector2{-1500.0f, 0.0f}, 10);
    // The swipe asks for far more than the tray can travel, so it gets two seconds to settle
    // before the exact comparison with its limit.
    rig.Step(120);
    EXPECT_FLOAT_EQ(TrayX(rig), -600.0f);
    // Read only now, because the tray has moved and a point taken earlier would no longer lie on
    // the duck.
    const platform::Vector2 duck = ScreenPoint(rig.Node("Canvas/Main/Drawer/StickerPanel/Tray/Duck"));
    Drag(rig.Runtime(), duck, duck + platform::Vector2{1500.0f, 0.0f}, 10);
    rig.Step(120);
    EXPECT_FLOAT_EQ(TrayX(rig), 0.0f);
}

TEST(Scrollable, AStickerTakenOutOfTheTrayStopsScrollingItUntilItIsBack) {
    PretendRig rig;
    rig.Load("Input");
    PtdObject& bunny = rig.Object("Canvas/Main/Drawer/StickerPanel/Tray/Bunny");
    // Kept before the move, since afterwards the bunny's parent is the pump and the way back would
    // be lost.
    PtdObject* tray = bunny.GetParent();
    ASSERT_TRUE(bunny.TryAttachTo(&rig.Object("Canvas/Main/Pump"), nullptr));
    rig.Step();
    // Read once and used for both drags, so that only the bunny's attachment differs between them.
    const platform::Vector2 at = ScreenPoint(bunny.GetNode());
    Drag(rig.Runtime(), at, at + platform::Vector2{-200.0f, 0.0f}, 10);
    EXPECT_FLOAT_EQ(TrayX(rig), 0.0f);
    ASSERT_TRUE(bunny.TryAttachTo(tray, nullptr));
    rig.Step();
    Drag(rig.Runtime(), at, at + platform::Vector2{-200.0f, 0.0f}, 10);
    EXPECT_LT(TrayX(rig), -150.0f);
}

TEST(Scrollable, AStickerTakenOutOfATrayThatIsDestroyedStillAnswersSwipes) {
    PretendRig rig;
    rig.Load("Input");
    PtdObject& duck = rig.Object("Canvas/Main/Drawer/StickerPanel/Tray/Duck");
    ASSERT_TRUE(duck.TryAttachTo(&rig.Object("Canvas/Main/Pump"), nullptr));
    // Takes the duck's node out from under the tray, so that destroying the tray does not take the
    // duck along and the reference stays usable.
    duck.GetNode().SetParent(&rig.Node("Canvas/Main"), true);
    rig.Step();
    rig.Node("Canvas/Main/Drawer/StickerPanel/Tray").Destroy();
    rig.Step();
    const platform::Vector2 at = ScreenPoint(duck.GetNode());
    Drag(rig.Runtime(), at, at + platform::Vector2{-200.0f, 0.0f}, 10);
    rig.Step();
    EXPECT_NEAR(ScreenPoint(duck.GetNode()).x, at.x - 200.0f, 2.0f) << "a swipe sideways drags it";
}

struct SwipeOnStickerCase {
    platform::Vector2 travel;
    bool scrolls;
};

class SwipeOnSticker : public ::testing::TestWithParam<SwipeOnStickerCase> {};

// The Duck can be dragged: the way a swipe starts decides between the tray and the sticker, and the
// other one does not move at all.
TEST_P(SwipeOnSticker, ScrollsTheTrayWhenMostlySidewaysAndPullsTheStickerOtherwise) {
    PretendRig rig;
    rig.Load("Input");
    platform::Node& duck = rig.Node("Canvas/Main/Drawer/StickerPanel/Tray/Duck");
    platform::Node& tray = rig.Node("Canvas/Main/Drawer/StickerPanel/Tray");
    // Taken before the swipe, as the pulled sticker is later compared with where it started.
    const platform::Vector2 from = ScreenPoint(duck);
    Drag(rig.Runtime(), from, from + GetParam().travel, 10);
    rig.Step();
    if (GetParam().scrolls) {
        EXPECT_EQ(duck.GetParent(), &tray);
        EXPECT_LT(TrayX(rig), -150.0f);
        // The offset is relative to the tray: still 40 means the duck travelled with the tray and
        // not within it.
        EXPECT_FLOAT_EQ(duck.GetRectTransform().GetAnchoredPosition().x, 40.0f);
    } else {
        EXPECT_NE(duck.GetParent(), &tray) << "the sticker leaves the tray";
        EXPECT_FLOAT_EQ(TrayX(rig), 0.0f);
        EXPECT_NEAR(ScreenPoint(duck).x, from.x + GetParam().travel.x, 2.0f);
        EXPECT_NEAR(ScreenPoint(duck).y, from.y + GetParam().travel.y, 2.0f);
    }
}

// Two cases lie close to the diagonal on either side: 200 across against 190 down still scrolls,
// while 150 across against 160 up pulls the sticker.
INSTANTIATE_TEST_SUITE_P(Directions, SwipeOnSticker,
                         ::testing::Values(SwipeOnStickerCase{{-300.0f, 60.0f}, true},
                                           SwipeOnStickerCase{{-200.0f, -190.0f}, true},
                                           SwipeOnStickerCase{{60.0f, 400.0f}, false},
                                           SwipeOnStickerCase{{-150.0f, 160.0f}, false}));

} // namespace
} // namespace Vantor::Pretend::Testing
