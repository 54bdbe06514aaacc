#include "drop_scene.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/controllers/ptd_collision_controller.hpp"
#include "pretend/core/ground/ptd_gravityable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"

#include <gtest/gtest.h>

namespace Vantor::Pretend::Testing {
namespace {

class CollisionStick : public DropScene {
protected:
    std::string Saved(std::string_view path, std::string_view key) {
        std::string value;
        Object(path).GetObjectData().TryGetString(key, value);
        return value;
    }
    // The cat on the shelf, then the hat on the cat's head.
    void StackCatAndHat() {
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
    EXPECT_EQ(Heard("ev_stuck"), 2) << "the cat's own stickable leaves the hat's collision alone";
    EXPECT_EQ(Rig().CountErrors(""), 0);
    EXPECT_EQ(Saved("Shelf/Row/Cat", "collider_area"), "spot_shelf");
    EXPECT_EQ(Saved("Shelf/Row/Cat/Head/Hat", "collider_area"), "spot_head");
}

// Only the horizontal extents choose the candidates: a sticker let go well above the shelf falls onto it.
TEST_F(CollisionStick, AStickerLetGoWellAboveTheShelfLandsOnItOnItsWayDown) {
    Drag(Centre("Layer/Hat"), Centre("Shelf/Row") + platform::Vector2{0.0f, 400.0f});
    Step(2);
    EXPECT_EQ(ParentPath("DragRoot/Hat"), "DragRoot") << "still falling";
    Step(120);
    ASSERT_EQ(ParentPath("Shelf/Row/Hat"), "Shelf/Row");
    EXPECT_EQ(Heard("ev_stuck"), 1);
}

TEST_F(CollisionStick, StuckStickersReturnToTheirAreasInTheNextRun) {
    StackCatAndHat();
    Rig().Controller().Save();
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
    EXPECT_EQ(Object("DragRoot/Hat").GetParent(), nullptr);
    Step(120);
    ASSERT_EQ(ParentPath("Layer/Hat"), "Layer") << "it fell to the floor and joined the layer";
    Rig().Controller().Save();
    EXPECT_EQ(Saved("Layer/Hat", "parent"), "");
    std::string area;
    EXPECT_FALSE(Object("Layer/Hat").GetObjectData().TryGetString("collider_area", area));
}

// The bear carries the bunny on its head and the bunny the bow: dropping the bear so that its body
// touches the bow would put the bear under its own grandchild.
TEST_F(CollisionStick, ADropOntoItsOwnDescendantIsRefusedWithOneErrorLine) {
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
    int pending = 0;
    for (const CollisionTask* task : Collision().GetCollisionTasks()) {
        pending += &task->GetOwner() == &crayon ? 1 : 0;
    }
    EXPECT_EQ(pending, 1);
}

} // namespace
} // namespace Vantor::Pretend::Testing
