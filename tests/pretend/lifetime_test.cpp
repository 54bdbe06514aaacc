#include "drop_scene.hpp"
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "pretend/core/drawing/ptd_canvas.hpp"
#include "pretend/core/events/collision_evs.hpp"
#include "pretend/core/ground/ptd_gravityable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "testing/scene_queries.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

constexpr std::string_view kMain = "Canvas/Main/";

enum class Moment {
    BetweenFrames,
    // A probe on the node destroys it as it hears an event; a second probe behind it must not hear it.
    InsideItsEvent,
    // The hat was let go just above the shelf, near enough to land on it, and falls with its landing check
    // pending.
    WhileTheHatFalls,
};

struct DestroyCase {
    const char* name;
    const char* path; // below Canvas/Main
    Moment moment;
    // Where the hat let go above the shelf ends up, and after the save and the next visit; empty when
    // the hat itself is gone.
    const char* hatAt;
    const char* hatAtNextVisit;
};

BaseReceiverEv Hears(std::string eventId) {
    BaseReceiverEv filter;
    filter.m_type = EventScope::Global;
    filter.m_eventId = std::move(eventId);
    filter.m_compareSenderType = ComparisonType::Contain;
    return filter;
}

// A destroyed pretend node is forgotten by every controller and list, and the scene plays on: drag, drop,
// fall and save, under the sanitizers.
class Lifetime : public DropScene, public ::testing::WithParamInterface<DestroyCase> {
protected:
    Lifetime()
        : DropScene(1.0f / 60.0f, [](PretendRig& rig) {
              if (GetParam().moment != Moment::InsideItsEvent) {
                  return;
              }
              platform::Node& doomed = rig.Node(std::string(kMain) + GetParam().path);
              auto& destroyer = doomed.AddComponent<EventProbe>();
              destroyer.m_label = "Destroyer";
              destroyer.m_listenEvs = {Hears("ev_vanish")};
              destroyer.m_destroys = &doomed;
              auto& behind = doomed.AddComponent<EventProbe>();
              behind.m_label = "Behind";
              behind.m_listenEvs = {Hears("ev_vanish")};
          }) {}

    bool Exists(std::string_view path) {
        return Rig().Runtime().GetActiveScene()->Find(std::string(kMain) + std::string(path)) != nullptr;
    }
    int Journaled(std::string_view line) {
        return static_cast<int>(std::count(ProbeJournal().begin(), ProbeJournal().end(), line));
    }
};

TEST_P(Lifetime, TheSceneForgetsADestroyedNodeAndPlaysOn) {
    const DestroyCase& c = GetParam();
    const platform::Vector2 aboveTheShelf = Centre("Shelf/Row") + platform::Vector2{0.0f, 80.0f};
    platform::Node& doomed = Node(c.path);
    if (c.moment == Moment::BetweenFrames) {
        doomed.Destroy();
        Step();
    } else if (c.moment == Moment::InsideItsEvent) {
        Rig().Controller().BroadcastEvent(Object("Layer/Cat"), BaseSenderEv("ev_vanish"));
        EXPECT_EQ(Journaled("Destroyer got ev_vanish Global"), 1);
        EXPECT_EQ(Journaled("Behind got ev_vanish Global"), 0) << "marked in the delivery, it hears no more";
        Step();
    }
    if (c.moment != Moment::WhileTheHatFalls) {
        ASSERT_FALSE(Exists(c.path));
    }

    Press(Centre("Layer/Hat"));
    MoveTo(aboveTheShelf, 10);
    Release();
    if (c.moment == Moment::WhileTheHatFalls) {
        Step(3);
        doomed.Destroy();
    }
    Step(240);
    if (*c.hatAt != '\0') {
        EXPECT_TRUE(Exists(c.hatAt));
    }

    const platform::Vector2 cat = Centre("Layer/Cat");
    Drag(cat, cat + platform::Vector2{0.0f, 400.0f});
    Step(240);
    EXPECT_TRUE(Exists("Layer/Cat"));
    EXPECT_FALSE(Gravity("Layer/Cat").GetShouldFall()) << "the cat came to rest";
    EXPECT_EQ(Rig().CountErrors(""), 0);

    Rig().Controller().Save();
    Reopen();
    EXPECT_TRUE(Exists(c.hatAtNextVisit));
    EXPECT_EQ(Rig().CountErrors(""), 0);
}

constexpr const char* kOnTheShelf = "Shelf/Row/Hat";
constexpr const char* kInTheLayer = "Layer/Hat";

INSTANTIATE_TEST_SUITE_P(
    EachKind, Lifetime,
    ::testing::Values(
        // A draggable, collider, gravityable, layerable sticker that is a landing candidate of every drop.
        DestroyCase{"Duck", "Layer/Duck", Moment::BetweenFrames, kOnTheShelf, kOnTheShelf},
        DestroyCase{"DuckInItsEvent", "Layer/Duck", Moment::InsideItsEvent, kOnTheShelf, kOnTheShelf},
        DestroyCase{"DuckWhileTheHatFalls", "Layer/Duck", Moment::WhileTheHatFalls, kOnTheShelf, kOnTheShelf},
        // The shelf's collider, also the data provider of what sticks on it, on a plain node below it.
        DestroyCase{"ShelfRow", "Shelf/Row", Moment::BetweenFrames, kInTheLayer, kInTheLayer},
        DestroyCase{"ShelfRowInItsEvent", "Shelf/Row", Moment::InsideItsEvent, kInTheLayer, kInTheLayer},
        DestroyCase{"ShelfWhileTheHatFalls", "Shelf", Moment::WhileTheHatFalls, kInTheLayer, kInTheLayer},
        // The ground: what falls is caught at the canvas bottom.
        DestroyCase{"Floor", "Floor", Moment::BetweenFrames, kOnTheShelf, kOnTheShelf},
        DestroyCase{"FloorInItsEvent", "Floor", Moment::InsideItsEvent, kOnTheShelf, kOnTheShelf},
        // A drag-stay can and an attachable bone (a data provider too).
        DestroyCase{"WateringCan", "Layer/WateringCan", Moment::BetweenFrames, kOnTheShelf, kOnTheShelf},
        DestroyCase{"BoneInItsEvent", "Layer/Bone", Moment::InsideItsEvent, kOnTheShelf, kOnTheShelf},
        // The falling hat itself, with its landing check and its fall pending: it is not saved, so the
        // next visit shows it where the scene puts it.
        DestroyCase{"HatWhileItFalls", "Layer/Hat", Moment::WhileTheHatFalls, "", kInTheLayer}),
    [](const ::testing::TestParamInfo<DestroyCase>& param) { return param.param.name; });

struct DrawingCase {
    const char* name;
    Moment moment;
};

constexpr const char* kBoard = "Canvas/Main/Chalkboard/Surface";
constexpr const char* kCrayon = "Canvas/Main/CrayonRed";

// The crayon draws on the chalkboard while it is dragged: the board, then the crayon, go mid-stroke,
// destroyed between frames or by a probe on each as it hears its own event.
class LifetimeDrawing : public ::testing::TestWithParam<DrawingCase> {
protected:
    LifetimeDrawing() {
        const auto loaded = rig.Runtime().LoadScene("Vanish");
        EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        if (GetParam().moment == Moment::InsideItsEvent) {
            for (const char* path : {kBoard, kCrayon}) {
                platform::Node& doomed = rig.Node(path);
                auto& destroyer = doomed.AddComponent<EventProbe>();
                destroyer.m_label = doomed.GetName();
                destroyer.m_listenEvs = {Hears("ev_vanish_" + doomed.GetName())};
                destroyer.m_destroys = &doomed;
            }
        }
        rig.Step();
    }
    void Destroy(const char* path) {
        platform::Node& doomed = rig.Node(path);
        if (GetParam().moment == Moment::BetweenFrames) {
            doomed.Destroy();
            return;
        }
        rig.Controller().BroadcastEvent(rig.Object("Canvas/Main/Stats"),
                                        BaseSenderEv("ev_vanish_" + doomed.GetName()));
        EXPECT_EQ(std::count(ProbeJournal().begin(), ProbeJournal().end(),
                             doomed.GetName() + " got ev_vanish_" + doomed.GetName() + " Global"),
                  1);
    }

    PretendRig rig;
};

TEST_P(LifetimeDrawing, ACanvasAndAPenDestroyedMidStrokeAreForgotten) {
    PtdObject& crayon = rig.Object(kCrayon);
    const platform::Vector2 board = testsupport::ScreenCentre(rig.Node(kBoard));
    const platform::Vector2 small = testsupport::ScreenCentre(rig.Node("Canvas/Main/SmallBoard/Surface"));
    const platform::Vector2 tipOffset =
        crayon.GetRootTransform().GetPosition() -
        rig.Node("Canvas/Main/CrayonRed/Tip").GetRectTransform().GetPosition();
    const auto strokeOver = [&](platform::Vector2 centre) {
        for (int frame = 0; frame < 10; ++frame) {
            crayon.GetRootTransform().SetPosition(centre + tipOffset +
                                                  platform::Vector2{static_cast<float>(frame) * 4.0f, 0.0f});
            rig.Step();
        }
    };
    rig.Controller().BeginComponentInteraction(crayon);
    strokeOver(board);
    Destroy(kBoard);
    strokeOver(board);
    EXPECT_EQ(rig.Runtime().GetActiveScene()->Find(kBoard), nullptr);
    strokeOver(small);
    const auto smallDots = [this] {
        std::vector<platform::Vector2> shown;
        for (const platform::Image* dot :
             rig.Node("Canvas/Main/SmallBoard/Surface").GetComponent<PtdCanvas>()->GetRenderers()) {
            if (dot->GetNode().IsActiveSelf()) {
                shown.push_back(dot->GetRectTransform().GetPosition());
            }
        }
        return shown;
    };
    const std::vector<platform::Vector2> before = smallDots();
    EXPECT_FALSE(before.empty()) << "the other board still takes dots";
    Destroy(kCrayon);
    crayon.GetRootTransform().SetPosition(small + tipOffset + platform::Vector2{-30.0f, 10.0f});
    rig.Step();
    EXPECT_EQ(smallDots(), before) << "a pen on its way out draws no more";
    rig.Step(4);
    EXPECT_EQ(rig.Runtime().GetActiveScene()->Find(kCrayon), nullptr);
    rig.Controller().Save();
    rig.Step(5);
    EXPECT_EQ(rig.CountErrors(""), 0);
}

INSTANTIATE_TEST_SUITE_P(EachMoment, LifetimeDrawing,
                         ::testing::Values(DrawingCase{"BetweenFrames", Moment::BetweenFrames},
                                           DrawingCase{"InsideItsEvent", Moment::InsideItsEvent}),
                         [](const ::testing::TestParamInfo<DrawingCase>& param) { return param.param.name; });

// The bin is swallowing the ball when the ball goes: the bin lets go of it and swallows the next one.
TEST(LifetimeSwallow, AnObjectDestroyedWhileItIsSwallowedIsForgottenByTheBin) {
    PretendRig rig;
    rig.Load("Vanish");
    const auto drop = [&rig](const char* path) {
        auto& own = *rig.Object(path).GetComponentSystem().GetComponent<ICollider>();
        auto& bin = *rig.Object("Canvas/Main/Bin").GetComponentSystem().GetComponent<ICollider>();
        const CollisionSenderEv ev(BaseSenderEv("ev_tobin"),
                                   OnCollideData{&own, own.GetColliders()[0], &bin, bin.GetColliders()[0]});
        rig.Controller().BroadcastEvent(rig.Object(path), ev);
    };
    drop("Canvas/Main/Drawer/StickerPanel/Tray/Ball");
    rig.Step(6);
    rig.Node("Canvas/Main/Bin/Ball").Destroy();
    rig.Step(30);
    PtdObject& cat = rig.Object("Canvas/Main/Drawer/StickerPanel/Tray/Cat");
    drop("Canvas/Main/Drawer/StickerPanel/Tray/Cat");
    rig.Step(30);
    EXPECT_TRUE(cat.GetIsDestroyed());
    EXPECT_EQ(rig.CountErrors(""), 0);
}

} // namespace
} // namespace Vantor::Pretend::Testing
