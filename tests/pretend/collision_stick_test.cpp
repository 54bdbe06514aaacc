#include "collider_probe.hpp"
#include "drop_scene.hpp"
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/controllers/ptd_collision_controller.hpp"
#include "pretend/core/ground/ptd_gravityable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "testing/scene_queries.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace Vantor::Pretend::Testing {
namespace {

class CollisionStick : public DropScene {
protected:
    std::string Saved(std::string_view path, std::string_view key) {
        std::string value;
        // The result of TryGetString is dropped, so this helper cannot tell an absent key from an
        // empty value. Tests that need the difference call TryGetString themselves.
        Object(path).GetObjectData().TryGetString(key, value);
        return value;
    }
    // The cat on the shelf, then the hat on the cat's head.
    void StackCatAndHat() {
        // The cat must go first: the hat's target lies under Shelf/Row/Cat, a path that exists
        // once the cat has stuck.
        Drag(Centre("Layer/Cat"), Centre("Shelf/Row"));
        Step(20);
        Drag(Centre("Layer/Hat"), Centre("Shelf/Row/Cat/Head"));
        Step(20);
    }
};

TEST_F(CollisionStick, TheCatSticksOnTheShelfAndTheHatOnTheCatWithOneStickEventEach) {
    Drag(Centre("Layer/Cat"), Centre("Shelf/Row"));
    Step(20);
    ASSERT_EQ(ParentPath("Shelf/Row/Cat"), "Shelf/Row");
    // Two hierarchies are checked: the node hangs under Row, while the object's parent is the
    // nearest object above it, Shelf.
    EXPECT_EQ(Object("Shelf/Row/Cat").GetParent(), &Object("Shelf"));
    EXPECT_NEAR(Pos("Shelf/Row/Cat").x, 0.0f, 0.01f) << "centred in the row";
    EXPECT_FALSE(Gravity("Shelf/Row/Cat").GetShouldFall()) << "the collision ended the fall at once";
    EXPECT_FALSE(Object("Shelf/Row/Cat").GetIsInAction());
    EXPECT_EQ(Heard("ev_stuck"), 1);

    Drag(Centre("Layer/Hat"), Centre("Shelf/Row/Cat/Head"));
    Step(20);
    ASSERT_EQ(ParentPath("Shelf/Row/Cat/Head/Hat"), "Shelf/Row/Cat/Head")
        << "the nearer, later candidate wins";
    EXPECT_EQ(Object("Shelf/Row/Cat/Head/Hat").GetParent(), &Object("Shelf/Row/Cat"));
    // The count runs on from the cat's drop, so 2 means that the hat added exactly one event.
    EXPECT_EQ(Heard("ev_stuck"), 2) << "the cat's own stickable leaves the hat's collision alone";
    EXPECT_EQ(Rig().CountErrors(""), 0);
    EXPECT_EQ(Saved("Shelf/Row/Cat", "collider_area"), "spot_shelf");
    EXPECT_EQ(Saved("Shelf/Row/Cat/Head/Hat", "collider_area"), "spot_head");
}

// The duck's centred stick is authored without a duration: it still glides, for a fifth of a second.
TEST_F(CollisionStick, ACentredStickWithoutADurationGlidesForAFifthOfASecond) {
    Drag(Centre("Layer/Duck"), Centre("Shelf/Row") + platform::Vector2{-120.0f, 0.0f});
    Step(6);
    ASSERT_EQ(ParentPath("Shelf/Row/Duck"), "Shelf/Row");
    EXPECT_LT(Pos("Shelf/Row/Duck").x, -1.0f) << "on its way";
    EXPECT_EQ(Heard("ev_stuck"), 0);
    Step(8);
    EXPECT_NEAR(Pos("Shelf/Row/Duck").x, 0.0f, 0.01f);
    EXPECT_EQ(Heard("ev_stuck"), 1);
}

// The owl's stick does not centre: the shelf is its parent at once, it glides by its offset (none) where
// it was let go, and its node goes under the row when the glide ends, staying where it stands.
TEST_F(CollisionStick, AnUncentredStickGoesUnderTheAreaWhenItsGlideEnds) {
    platform::Node& owl = Node("Layer/Owl");
    const platform::Vector2 at = Centre("Shelf/Row") + platform::Vector2{-120.0f, 0.0f};
    Drag(Centre("Layer/Owl"), at);
    EXPECT_EQ(owl.GetComponent<PtdObject>()->GetParent(), &Object("Shelf"));
    Step(20);
    EXPECT_EQ(owl.GetParent(), &Node("Shelf/Row"));
    EXPECT_NEAR(testsupport::ScreenCentre(owl).x, at.x, 1.0f) << "not centred";
    EXPECT_EQ(Heard("ev_stuck"), 1);
}

// A spot catches only a release over it or near its edge: a sticker let go well above the shelf falls past
// it to the floor, one let go just above its edge sticks.
TEST_F(CollisionStick, AStickerLetGoWellAboveTheShelfFallsPastIt) {
    Drag(Centre("Layer/Hat"), Centre("Shelf/Row") + platform::Vector2{0.0f, 400.0f});
    Step(120);
    EXPECT_EQ(ParentPath("Layer/Hat"), "Layer") << "it landed on the floor";
    EXPECT_EQ(Heard("ev_stuck"), 0);
}

TEST_F(CollisionStick, AStickerLetGoJustAboveTheShelfsEdgeSticksToIt) {
    const float gap = Node("Layer/Hat").GetRectTransform().GetWorldBounds().height * 0.4f +
                      Node("Shelf/Row").GetRectTransform().GetWorldBounds().height * 0.5f + 30.0f;
    Drag(Centre("Layer/Hat"), Centre("Shelf/Row") + platform::Vector2{0.0f, gap});
    Step(120);
    ASSERT_EQ(ParentPath("Shelf/Row/Hat"), "Shelf/Row");
    EXPECT_EQ(Heard("ev_stuck"), 1);
}

TEST_F(CollisionStick, StuckStickersReturnToTheirAreasInTheNextRun) {
    StackCatAndHat();
    Rig().Controller().Save();
    // Positions are copied before Reopen so that the new run is compared with the old one's
    // values.
    const platform::Vector2 cat = Pos("Shelf/Row/Cat");
    const platform::Vector2 hat = Pos("Shelf/Row/Cat/Head/Hat");

    Reopen();
    ASSERT_EQ(ParentPath("Shelf/Row/Cat"), "Shelf/Row");
    ASSERT_EQ(ParentPath("Shelf/Row/Cat/Head/Hat"), "Shelf/Row/Cat/Head");
    EXPECT_EQ(Object("Shelf/Row/Cat").GetParent(), &Object("Shelf"));
    EXPECT_NEAR(Pos("Shelf/Row/Cat").x, cat.x, 1.0f);
    EXPECT_NEAR(Pos("Shelf/Row/Cat").y, cat.y, 1.0f);
    EXPECT_NEAR(Pos("Shelf/Row/Cat/Head/Hat").x, hat.x, 1.0f);
    EXPECT_NEAR(Pos("Shelf/Row/Cat/Head/Hat").y, hat.y, 1.0f);
}

TEST_F(CollisionStick, DraggingTheHatOffTheCatFreesItAndItsRecordForgetsTheArea) {
    StackCatAndHat();
    Drag(Centre("Shelf/Row/Cat/Head/Hat"),
         Centre("Shelf/Row/Cat/Head/Hat") + platform::Vector2{-500.0f, 0.0f});
    // While it is held, the hat sits under DragRoot and has no parent object. It reaches Layer
    // after the fall, which the 120 frames below allow for.
    EXPECT_EQ(Object("DragRoot/Hat").GetParent(), nullptr);
    Step(120);
    ASSERT_EQ(ParentPath("Layer/Hat"), "Layer") << "it fell to the floor and joined the layer";
    Rig().Controller().Save();
    EXPECT_EQ(Saved("Layer/Hat", "parent"), "");
    std::string area;
    EXPECT_FALSE(Object("Layer/Hat").GetObjectData().TryGetString("collider_area", area));
}

// The cat's head moved down to its lower left and the shelf moved over it: a hat dropped there overlaps
// both spots. The cat lies within reach of the hat, the shelf does not, so the cat is tried first and
// takes the hat, though the shelf came first in the scene.
TEST_F(CollisionStick, TheCandidateWithinReachIsTriedFirst) {
    platform::RectTransform& head = Node("Layer/Cat/Head").GetRectTransform();
    head.SetAnchoredPosition({-40.0f, -60.0f});
    platform::RectTransform& shelf = Node("Shelf").GetRectTransform();
    shelf.SetPosition(head.GetPosition() -
                      (Node("Shelf/Row").GetRectTransform().GetPosition() - shelf.GetPosition()));
    Drag(Centre("Layer/Hat"), Centre("Layer/Cat/Head"));
    Step(20);
    EXPECT_EQ(ParentPath("Layer/Cat/Head/Hat"), "Layer/Cat/Head");
}

// The bear's trigger fires on a body over a spot, and the bunny's body sits over the bear's head; but
// the two already stick together, so the bunny checked where it sits collides with nothing.
TEST_F(CollisionStick, APairThatAlreadySticksTogetherNeverCollides) {
    Rig().Controller().ProcessComponentInteraction(Object("Layer/Bear/Head/Bunny"));
    Step(10);
    EXPECT_EQ(Heard("ev_stick"), 0);
    EXPECT_EQ(Rig().CountErrors(""), 0);
}

// The bear carries the bunny on its head and the bunny the bow: dropping the bear so that its body
// touches the bow would put the bear under its own grandchild.
TEST_F(CollisionStick, ADropOntoItsOwnDescendantIsRefusedWithOneErrorLine) {
    // A shift of 40 is enough for the bear's body to touch the bow. The refusal must leave the
    // bear under Layer without a parent object or a recorded area, and the chain on its head
    // intact.
    Drag(Centre("Layer/Bear"), Centre("Layer/Bear") + platform::Vector2{40.0f, 0.0f});
    Step(5);
    EXPECT_EQ(Rig().CountErrors("cannot go under"), 1);
    EXPECT_EQ(Object("Layer/Bear").GetParent(), nullptr);
    EXPECT_EQ(ParentPath("Layer/Bear/Head/Bunny/Head/Bow"), "Layer/Bear/Head/Bunny/Head");
    std::string area;
    EXPECT_FALSE(Object("Layer/Bear").GetObjectData().TryGetString("collider_area", area));
}

// A crayon cannot fall, so nothing but a collision ends its check: each drop replaces the last one's.
TEST_F(CollisionStick, AThousandDropsOfAnObjectWithoutGravityLeaveOneCheckPending) {
    PtdObject& crayon = Object("CrayonCup/CrayonRed");
    for (int i = 0; i < 1000; ++i) {
        Rig().Controller().ProcessComponentInteraction(crayon);
        Step();
    }
    // Tasks are matched by owner address, so checks pending for other objects do not count.
    // Exactly 1 is required: 1000 would mean that old checks pile up, 0 that the last drop lost
    // its own.
    int pending = 0;
    for (const CollisionTask* task : Collision().GetCollisionTasks()) {
        pending += &task->GetOwner() == &crayon ? 1 : 0;
    }
    EXPECT_EQ(pending, 1);
}

// The dog gets a collider whose trigger fires on anything: the hat's own triggers want a spot, so only
// the dog's can end its drop.
class LandedOnTrigger : public DropScene {
protected:
    LandedOnTrigger()
        : DropScene(1.0f / 60.0f,
                    [](PretendRig& rig) { rig.Node("Canvas/Main/Dog").AddComponent<ColliderProbe>(); }) {}
};

TEST_F(LandedOnTrigger, ATriggerOfTheObjectLandedOnEndsTheDropToo) {
    const platform::Vector2 dog = Centre("Dog");
    platform::Node& hat = Node("Layer/Hat");
    Drag(Centre("Layer/Hat"), dog);
    Step(30);
    EXPECT_FALSE(hat.GetComponent<PtdGravityable>()->GetShouldFall()) << "the dog's trigger ended the fall";
    EXPECT_NEAR(testsupport::ScreenCentre(hat).y, dog.y, 10.0f) << "where it was let go";
}

// The object hit hears the collision as its own, before everyone hears it from the dropped object.
class HitObject : public DropScene {
protected:
    HitObject()
        : DropScene(1.0f / 60.0f, [](PretendRig& rig) {
              auto& probe = rig.Node("Canvas/Main/Shelf").AddComponent<EventProbe>();
              probe.m_label = "Shelf";
              BaseReceiverEv own;
              own.m_eventId = "ev_stick";
              probe.m_listenEvs = {own};
          }) {}
};

TEST_F(HitObject, TheShelfHearsTheCatLandingOnItAsItsOwnEvent) {
    Drag(Centre("Layer/Cat"), Centre("Shelf/Row"));
    Step(20);
    ASSERT_EQ(ParentPath("Shelf/Row/Cat"), "Shelf/Row");
    EXPECT_EQ(std::count(ProbeJournal().begin(), ProbeJournal().end(), "Shelf got ev_stick Internal"), 1);
    EXPECT_EQ(Heard("ev_stick"), 1);
}

// A dropped object that is busy waits with its check: the bunny, over the dog, collides only once free.
TEST_F(LandedOnTrigger, ABusyObjectsCheckWaitsUntilItIsFree) {
    PtdObject& bunny = Object("Layer/Bear/Head/Bunny");
    platform::RectTransform& bear = Node("Layer/Bear").GetRectTransform();
    bear.SetPosition(Node("Dog").GetRectTransform().GetPosition() -
                     (bunny.GetRootTransform().GetPosition() - bear.GetPosition()));
    const auto pending = [&] {
        const auto tasks = Collision().GetCollisionTasks();
        return std::count_if(tasks.begin(), tasks.end(),
                             [&](const CollisionTask* task) { return &task->GetOwner() == &bunny; });
    };
    bunny.SetIsInAction(true);
    Rig().Controller().ProcessComponentInteraction(bunny);
    Step(5);
    EXPECT_EQ(pending(), 1) << "busy, it waits";
    bunny.SetIsInAction(false);
    Step();
    EXPECT_EQ(pending(), 0) << "free, it met the dog";
}

} // namespace
} // namespace Vantor::Pretend::Testing
