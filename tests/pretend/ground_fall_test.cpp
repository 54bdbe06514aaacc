#include "drop_scene.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/ground/ptd_gravityable.hpp"
#include "pretend/core/objects/ptd_object.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

// The cat's feet are the bottom fifth of its 200-unit body; the ground's top is at -380. Lifting the cat
// from -250 by 570 puts its feet 600 above the ground.
constexpr float kLift = 570.0f;

struct Fall {
    std::vector<float> ys; // the cat's y after each frame from the release on
    std::vector<float> speeds;
    int restFrame = -1; // the first frame after which the fall is over
};

class GroundFall : public DropScene, public ::testing::WithParamInterface<float> {
protected:
    GroundFall() : DropScene(GetParam()) {}

    Fall DropCatFromHigh() {
        platform::Node& cat = Node("Layer/Cat");
        PtdGravityable& gravity = Gravity("Layer/Cat");
        const platform::Vector2 from = Centre("Layer/Cat");
        Press(from);
        MoveTo(from + platform::Vector2{0.0f, kLift}, 10);
        Fall fall;
        Release();
        for (int frame = 0; frame < 600 && fall.restFrame < 0; ++frame) {
            fall.ys.push_back(cat.GetRectTransform().GetAnchoredPosition().y);
            fall.speeds.push_back(gravity.GetSpeed());
            if (!gravity.GetShouldFall()) {
                fall.restFrame = frame;
            }
            if (fall.restFrame < 0) {
                Step();
            }
        }
        return fall;
    }
};

TEST_P(GroundFall, TheCatFallsFasterEachStepBouncesAndSettlesWhereItLandedInTheLayer) {
    const float dt = GetParam();
    const Fall fall = DropCatFromHigh();
    ASSERT_GE(fall.restFrame, 0) << "the cat never came to rest";
    // Each frame makes the steps of 1/60 s its time adds up to, and the speed is 120 + 60 n after n steps:
    // a frame rate whose frames meet a step boundary exactly (50, 72, 90) makes that step then, not late.
    for (std::size_t frame = 0; frame < fall.speeds.size(); ++frame) {
        const double steps = std::floor(static_cast<double>(frame + 1) * dt * 60.0 + 1e-3);
        if (steps >= 33.0) {
            break; // the landing
        }
        EXPECT_FLOAT_EQ(fall.speeds[frame], 120.0f + 60.0f * static_cast<float>(steps)) << "frame " << frame;
    }
    std::size_t landing = 0;
    while (landing < fall.speeds.size() && fall.speeds[landing] > 0.0f) {
        ++landing;
    }
    ASSERT_LT(landing, fall.speeds.size());
    // The bounce goes up at a third of the landing speed: 120 + 60 x 33 after 33 steps.
    EXPECT_FLOAT_EQ(fall.speeds[landing] * -3.0f, 2100.0f);
    const float landedAt = fall.ys[landing];
    EXPECT_GT(*std::max_element(fall.ys.begin() + static_cast<long>(landing), fall.ys.end()),
              landedAt + 50.0f);
    EXPECT_FLOAT_EQ(fall.ys.back(), landedAt) << "the bounce ends at the landing height";

    Step();
    EXPECT_EQ(ParentPath("Layer/Cat"), "Layer");
    EXPECT_FALSE(Object("Layer/Cat").GetIsInAction());
    EXPECT_EQ(&Node("Layer").GetChild(Node("Layer").GetChildCount() - 1), &Node("Layer/Cat"))
        << "the lowest free object stands in front";
}

// The same fall at any frame rate lands in the same place and comes to rest in the frame its 57th step
// falls in.
TEST_P(GroundFall, TheFrameRateChangesNeitherWhereNorWhenTheCatComesToRest) {
    const Fall fall = DropCatFromHigh();
    ASSERT_GE(fall.restFrame, 0);
    // The cat lands 627 units below its release, on the 33rd step, bounces up at 700 and is back down 23
    // steps later; one more step finds it at rest: 57 steps of 1/60 s.
    EXPECT_NEAR(fall.ys.back(), 320.0f - 627.0f, 1.0f);
    EXPECT_EQ(fall.restFrame + 1, static_cast<int>(std::ceil(57.0 / 60.0 / GetParam() - 1e-3)));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GroundFall,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 50.0f, 1.0f / 72.0f, 1.0f / 90.0f,
                                           1.0f / 144.0f));

class CaughtInTheAir : public DropScene, public ::testing::WithParamInterface<bool> {};

// Picked up while falling or bouncing, a sticker stays in the finger; let go, it falls afresh and comes to
// rest on the ground, not in the air.
TEST_P(CaughtInTheAir, ACatStaysInTheFingerAndLaterRestsOnTheGround) {
    const bool untilBouncing = GetParam();
    const platform::Vector2 from = Centre("Layer/Cat");
    Drag(from, from + platform::Vector2{0.0f, kLift});
    if (untilBouncing) {
        for (int i = 0; i < 120 && !Gravity("DragRoot/Cat").GetShouldBounce(); ++i) {
            Step();
        }
        ASSERT_TRUE(Gravity("DragRoot/Cat").GetShouldBounce());
    } else {
        Step(10);
    }
    // One caught bouncing is pushed into the floor, where its next fall lands at once.
    const float down = untilBouncing ? 150.0f : 0.0f;
    const platform::Vector2 pressed = Centre("DragRoot/Cat");
    Press(pressed);
    MoveTo(pressed + platform::Vector2{60.0f, -down}, 6);
    const platform::Vector2 held = Centre("DragRoot/Cat");
    EXPECT_NEAR(held.x, pressed.x + 60.0f, 0.5f);
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_NEAR(Centre("DragRoot/Cat").y, held.y, 0.01f) << "frame " << i;
    }
    const float heldY = Pos("DragRoot/Cat").y;
    Release();
    EXPECT_FLOAT_EQ(Gravity("DragRoot/Cat").GetSpeed(), 180.0f) << "the new fall starts at the initial speed";
    Step(180);
    ASSERT_EQ(ParentPath("Layer/Cat"), "Layer");
    EXPECT_LE(Pos("Layer/Cat").y - 100.0f, -380.0f) << "its feet reach the ground";
    if (untilBouncing) {
        EXPECT_FLOAT_EQ(Pos("Layer/Cat").y, heldY - 3.0f)
            << "it rests where it landed, not where the old bounce ended";
    }
}

INSTANTIATE_TEST_SUITE_P(FallingOrBouncing, CaughtInTheAir, ::testing::Bool());

class GroundEdges : public DropScene {};

TEST_F(GroundEdges, TwoStickersThatComeToRestInTheSameFrameBothJoinTheLayer) {
    platform::Node& duck = Node("Layer/Duck");
    platform::Node& owl = Node("Layer/Owl");
    const platform::Vector2 duckFrom = Centre("Layer/Duck");
    const platform::Vector2 owlFrom = Centre("Layer/Owl");
    Press(duckFrom, 0);
    Press(owlFrom, 1);
    MoveTo(duckFrom + platform::Vector2{0.0f, 400.0f}, 5, 0);
    MoveTo(owlFrom + platform::Vector2{0.0f, 400.0f}, 5, 1);
    ReleaseBoth();
    PtdGravityable& duckFall = *duck.GetComponent<PtdGravityable>();
    PtdGravityable& owlFall = *owl.GetComponent<PtdGravityable>();
    int frames = 0;
    while ((duckFall.GetShouldFall() || owlFall.GetShouldFall()) && frames++ < 300) {
        Step();
        ASSERT_EQ(duckFall.GetShouldFall(), owlFall.GetShouldFall()) << "they fall alike and rest together";
    }
    EXPECT_EQ(duck.GetParent(), &Node("Layer"));
    EXPECT_EQ(owl.GetParent(), &Node("Layer"));
}

// The floor moved out of reach: a sticker falls to the canvas bottom and is pushed back up to rest 10
// units above it.
TEST_F(GroundEdges, WithoutGroundBelowItAStickerRestsJustAboveTheCanvasBottom) {
    Node("Floor/Ground").GetRectTransform().SetAnchoredPosition({0.0f, -5000.0f});
    const platform::Vector2 from = Centre("Layer/Duck");
    Drag(from, from + platform::Vector2{0.0f, 300.0f});
    Step(300);
    ASSERT_EQ(ParentPath("Layer/Duck"), "Layer");
    EXPECT_NEAR(Pos("Layer/Duck").y - 60.0f, -960.0f + 10.0f, 0.01f);
}

// However little too low it lands, a sticker is pushed back up at no less than 500 units a second.
TEST_F(GroundEdges, AStickerLandingSlightlyTooLowIsPushedUpAtTheMinimumSpeed) {
    Node("Floor/Ground").GetRectTransform().SetAnchoredPosition({0.0f, -5000.0f});
    PtdGravityable& duck = Gravity("Layer/Duck");
    const platform::Vector2 from = Centre("Layer/Duck");
    Drag(from, {from.x, 45.0f});
    for (int i = 0; i < 30 && !duck.GetBeganLanded(); ++i) {
        Step();
    }
    ASSERT_TRUE(duck.GetBeganLanded());
    EXPECT_FLOAT_EQ(duck.GetSpeed(), -500.0f);
    Step(120);
    ASSERT_EQ(ParentPath("Layer/Duck"), "Layer");
    EXPECT_NEAR(Pos("Layer/Duck").y - 60.0f, -960.0f + 10.0f, 0.01f);
}

TEST_F(GroundEdges, AStickerLyingPartlyOffTheSideSlidesBackBeforeItRests) {
    const platform::Vector2 from = Centre("Layer/Owl");
    Drag(from, {1080.0f + 10.0f, from.y});
    Step(5);
    EXPECT_TRUE(Gravity("DragRoot/Owl").GetShouldFall()) << "not at rest while outside";
    Step(200);
    ASSERT_EQ(ParentPath("Layer/Owl"), "Layer");
    const float right = Pos("Layer/Owl").x + 60.0f;
    EXPECT_LE(right, 540.0f);
    EXPECT_GT(right, 540.0f - 350.0f / 60.0f) << "it stops as soon as it is back";
}

// Let go past the screen's side, where the floor ends, a sticker lands on the floor it slides back over,
// not at the canvas bottom below it.
TEST_F(GroundEdges, AStickerLetGoPastTheSideLandsOnTheFloorAndSlidesBack) {
    const platform::Vector2 from = Centre("Layer/Owl");
    Drag(from, {-300.0f, from.y + 500.0f});
    Step(400);
    ASSERT_EQ(ParentPath("Layer/Owl"), "Layer");
    const platform::Vector2 at = Pos("Layer/Owl");
    EXPECT_GE(at.x - 60.0f, -540.0f) << "wholly on the screen";
    EXPECT_LE(at.y - 60.0f, -380.0f) << "its feet reach the floor";
    EXPECT_GT(at.y - 60.0f, -380.0f - 60.0f) << "on the floor, not below it";
}

// The Duck starts every visit in a tray below the screen's bottom edge, as the scene's stickers do, while
// its saved place is one in the layer group. The parameter: frames between its release and the pause.
class SavedFall : public DropScene, public ::testing::WithParamInterface<int> {
protected:
    SavedFall()
        : DropScene(1.0f / 60.0f, [](PretendRig& rig) {
              platform::Node& tray = rig.Node("Canvas/Main").CreateChild("Tray");
              tray.GetRectTransform().SetAnchoredPosition({700.0f, -1000.0f});
              rig.Node("Canvas/Main/Layer/Duck").SetParent(&tray, false);
          }) {}
};

// Let go high on the left, the Duck comes back on the next visit where its fall ends, however far into the
// fall the scene was paused.
TEST_P(SavedFall, TheNextVisitFindsTheDuckWhereItsFallEnds) {
    const platform::Vector2 release{200.0f, 1700.0f};
    Drag(Centre("Layer/Duck"), release);
    Step(300);
    ASSERT_EQ(ParentPath("Layer/Duck"), "Layer");
    const platform::Vector2 rest = Pos("Layer/Duck");
    Drag(Centre("Layer/Duck"), release);
    Step(GetParam());
    Rig().Runtime().SetPaused(true);
    Reopen();
    ASSERT_EQ(ParentPath("Layer/Duck"), "Layer");
    EXPECT_NEAR(Pos("Layer/Duck").x, rest.x, 0.5f);
    EXPECT_NEAR(Pos("Layer/Duck").y, rest.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FramesBeforeThePause, SavedFall, ::testing::Values(1, 20, 300));

} // namespace
} // namespace Vantor::Pretend::Testing
