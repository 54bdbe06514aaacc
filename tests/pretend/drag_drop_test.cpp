/*
 * Plays touches and events into the drop scene and checks what the objects do: where they hang in
 * the node tree, whether they are busy, and how often the floor's probe heard an event. The
 * fixture's input calls run frames themselves, so the frame counts written here are also the
 * clock, at 1/60 s a frame. The last test also carries the save file into a second run of the
 * scene.
 */
#include "drop_scene.hpp"
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/drag/ptd_drag_stay.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace Vantor::Pretend::Testing {
namespace {

class DragDrop : public DropScene {};

TEST_F(DragDrop, ACrayonFliesBackToItsCupInAQuarterSecondWhereverItIsDropped) {
    struct Case {
        const char* where;
        bool onSurface;
    };
    for (const Case c : {Case{"on the surface", true}, Case{"beside it", false}}) {
        SCOPED_TRACE(c.where);
        // The journal is cleared only when the scene loads, so in the second case it still holds
        // the first one's ev_drawn; the difference counts this drop alone.
        const int heardBefore = Heard("ev_drawn");
        const platform::Vector2 origin = Centre("CrayonCup/CrayonRed");
        const platform::Vector2 drop = c.onSurface
                                           ? Centre("Chalkboard/Surface")
                                           : Centre("Chalkboard/Surface") + platform::Vector2{0, -400};
        Drag(origin, drop);
        EXPECT_EQ(Heard("ev_drawn") - heardBefore, c.onSurface ? 1 : 0);
        ASSERT_EQ(ParentPath("CrayonCup/CrayonRed"), "CrayonCup") << "back under the node it came from";
        EXPECT_TRUE(Object("CrayonCup/CrayonRed").GetIsInAction());

        // A drag that starts during the flight is ignored to its end.
        Press(Centre("CrayonCup/CrayonRed"));
        MoveTo(Centre("CrayonCup/CrayonRed") + platform::Vector2{200.0f, 0.0f}, 5);
        EXPECT_TRUE(Object("CrayonCup/CrayonRed").GetIsInAction());
        // The press took one frame and the move five; nine more make 15 frames of 1/60 s, the
        // quarter second.
        Step(9);
        // A quarter second after its first step the crayon is home; its busy flag goes a frame later.
        EXPECT_NEAR(Centre("CrayonCup/CrayonRed").x, origin.x, 1.0f);
        EXPECT_NEAR(Centre("CrayonCup/CrayonRed").y, origin.y, 1.0f);
        Step();
        EXPECT_FALSE(Object("CrayonCup/CrayonRed").GetIsInAction());
        // The finger has been down since the flight, so moving it now must not pick the crayon up,
        // although it is no longer busy.
        MoveTo(Centre("CrayonCup/CrayonRed") + platform::Vector2{300.0f, 0.0f}, 5);
        Release();
        EXPECT_NEAR(Centre("CrayonCup/CrayonRed").x, origin.x, 1.0f);
        EXPECT_NEAR(Centre("CrayonCup/CrayonRed").y, origin.y, 1.0f);
    }
}

class DragStay : public DropScene, public ::testing::WithParamInterface<bool> {};

// Five passes over the pot, each moving over it for less than the splash's 0.2 s and apart by more than
// it: each counts once, up to three. A busy can, left standing on the pot, refuses the drag: the finger's
// passes then count for nothing.
TEST_P(DragStay, TheWateringCanSplashesThePotAtMostThreeTimesForAnAcceptedDrag) {
    const bool busy = GetParam();
    if (busy) {
        Node("Layer/WateringCan").GetRectTransform().SetAnchoredPosition(Pos("FlowerPot"));
        Object("Layer/WateringCan").SetIsInAction(true);
    }
    const auto& stay = *Node("Layer/WateringCan").GetComponent<PtdDragStay>();
    const platform::Vector2 start = Centre("Layer/WateringCan");
    // A busy can already stands at the pot, so the finger goes 150 up from there and comes back.
    const platform::Vector2 pass = busy ? start + platform::Vector2{0.0f, 150.0f} : Centre("FlowerPot");
    Press(start);
    // Out, across and back take 3 + 4 + 3 = 10 frames, about 0.17 s and so under 0.2 s; the 15
    // frames of waiting make 0.25 s, over it.
    for (int i = 0; i < 5; ++i) {
        MoveTo(pass, 3);
        MoveTo(pass + platform::Vector2{20.0f, 0.0f}, 4);
        MoveTo(start, 3);
        Step(15);
        EXPECT_EQ(stay.GetCounter(), busy ? 0 : std::min(i + 1, 3)) << "after pass " << i;
    }
    Release();
    EXPECT_EQ(stay.GetCounter(), busy ? 0 : 3);
    EXPECT_EQ(Heard("ev_watered"), busy ? 0 : 3);
    EXPECT_EQ(Heard("party_go_flower"), busy ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(AcceptedOrRefused, DragStay, ::testing::Bool());

TEST_F(DragDrop, TheBoneJumpsIntoTheBeggingDogsMouthAndIsStillThereNextRun) {
    Rig().Probe("Canvas/Main/Floor").BroadcastEvent(BaseSenderEv("dog_beg"));
    ASSERT_EQ(ParentPath("Dog/Mouth/Bone"), "Dog/Mouth");
    // The node hangs under Mouth, yet the object's parent is Dog: the object tree passes over the
    // node in between.
    EXPECT_EQ(Object("Dog/Mouth/Bone").GetParent(), &Object("Dog"));
    EXPECT_EQ(Heard("bone_taken"), 1);
    std::string attached;
    EXPECT_TRUE(Object("Dog/Mouth/Bone").GetObjectData().TryGetString("stick_to_other", attached));
    EXPECT_EQ(attached, "dog_beg");
    Step(30);
    EXPECT_EQ(ParentPath("Dog/Mouth/Bone"), "Dog/Mouth") << "neither the ground nor the layer takes it back";
    // Kept by value, since Reopen replaces the rig that owns the nodes.
    const platform::Vector2 pos = Pos("Dog/Mouth/Bone");
    Rig().Controller().Save();

    Reopen();
    // The test sends no dog_beg in this run, so the bone's place has to come from the save.
    ASSERT_EQ(ParentPath("Dog/Mouth/Bone"), "Dog/Mouth");
    EXPECT_EQ(Object("Dog/Mouth/Bone").GetParent(), &Object("Dog"));
    EXPECT_NEAR(Pos("Dog/Mouth/Bone").x, pos.x, 1.0f);
    EXPECT_NEAR(Pos("Dog/Mouth/Bone").y, pos.y, 1.0f);
}

} // namespace
} // namespace Vantor::Pretend::Testing
