// The shipped sticker scene played: the weather's flip-through, a quick tap on the pump, a party's confetti,
// the drawer handle's arrow.
#include "app/components.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "play_input.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "testing/test_runtime.hpp"
#include "util/image_extensions.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

// Runs the built assets instead of fixture scenes, so the paths and names in these tests have to
// match the shipped "Sticker" scene.
class StickerPlay : public ::testing::Test {
protected:
    StickerPlay() : runtime(testsupport::BuiltAssetsPath()) {
        // The component types have to be known before the scene that uses them is loaded.
        app::RegisterGameComponents(runtime->GetRegistry());
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is recorded and the constructor goes on.
        EXPECT_TRUE(runtime->LoadScene("Sticker").Ok());
        runtime.Step(2);
    }

    testsupport::TestRuntime runtime;
};

TEST_F(StickerPlay, EachTapOnTheSunFlipsThroughANewWeatherAndNeverPicksTheOneShown) {
    const platform::Node& weather = *runtime->GetActiveScene()->Find("Canvas/Main/Sky/Weather");
    // Reads the sprite's name at the moment of the call, so one lambda serves before, during and
    // after the flip. The row is the part before the underscore: "sun_1" gives "sun", and a name
    // without an underscore stays whole.
    const auto frame = [&weather] {
        return ImageExtensions::SpriteName(*weather.GetComponent<platform::Image>());
    };
    // The rows' names: "sun_1", "rainbow_2", ...
    const auto row = [](const std::string& sprite) { return sprite.substr(0, sprite.find('_')); };
    for (int tap = 0; tap < 8; ++tap) {
        const std::string before = row(frame());
        Tap(runtime.Get(), ScreenPoint(weather));
        // Gathers the distinct frames seen in 30 steps; a weather that stood still would leave one
        // name in the set.
        std::set<std::string> shown;
        for (int step = 0; step < 30; ++step) {
            runtime.Step(1);
            shown.insert(frame());
        }
        EXPECT_GE(shown.size(), 2u) << "tap " << tap << ": the frames change within half a second";
        // Compares rows and not frames: going from "sun_1" to "sun_2" would still be the same
        // weather.
        EXPECT_NE(row(frame()), before) << "tap " << tap;
        // Gives the picture time to settle before the next tap reads what is shown.
        runtime.Step(30);
    }
}

// Each tap on the meadow drops a copy of the chosen stamp where it was tapped; before a stamp is chosen a
// tap drops nothing.
TEST_F(StickerPlay, ATapOnTheMeadowDropsTheChosenStampAtTheTappedPoint) {
    platform::Scene& scene = *runtime->GetActiveScene();
    platform::Node& meadow = *scene.Find("Canvas/Main/Meadow");
    // Counts active children alone, and keeps them in the order the meadow holds them, which the
    // last check relies on.
    const auto shownCopies = [&meadow] {
        std::vector<const platform::Node*> copies;
        for (std::size_t i = 0; i < meadow.GetChildCount(); ++i) {
            const platform::Node& child = meadow.GetChild(i);
            if (child.IsActiveSelf() && child.GetName().starts_with("StampTemplate")) {
                copies.push_back(&child);
            }
        }
        return copies;
    };
    // Off the meadow's centre, so that a copy placed at the centre instead of at the tap would be
    // caught.
    const platform::Vector2 at = ScreenPoint(meadow) + platform::Vector2{80.0f, 10.0f};
    Tap(runtime.Get(), at);
    runtime.Step(2);
    EXPECT_TRUE(shownCopies().empty()) << "no stamp chosen yet";

    PtdGameController& controller = *scene.Find("Controllers/Game")->GetComponent<PtdGameController>();
    // Chooses the stamp by sending the strip's event in its name, which spares the test opening
    // the panel and tapping a stamp.
    controller.BroadcastEvent(
        *scene.Find("Canvas/Main/Drawer/StampPanel/StampStrip")->GetComponent<PtdObject>(),
        BaseSenderEv("stamp_fish"));
    Tap(runtime.Get(), at);
    runtime.Step(2);
    const auto copies = shownCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ImageExtensions::SpriteName(*copies[0]->GetComponent<platform::Image>()), "stamp_fish");
    // The middle of the copy, not a corner, has to lie within one pixel of the tap.
    const platform::Vector2 centre = ScreenPoint(*copies[0]);
    EXPECT_NEAR(centre.x, at.x, 1.0f);
    EXPECT_NEAR(centre.y, at.y, 1.0f);

    // Each copy is named after the template with its own number, the template itself being the first, so
    // no two share a path; the last one made is dropped first.
    for (int tap = 0; tap < 2; ++tap) {
        Tap(runtime.Get(), at);
        runtime.Step(2);
    }
    std::vector<std::string> dropped;
    for (const platform::Node* copy : shownCopies()) {
        dropped.push_back(copy->GetName());
    }
    // Starts from the dropped copies and adds those still in the box, which gives the names of all
    // copies made. A name used twice would count once.
    std::set<std::string> names(dropped.begin(), dropped.end());
    const platform::Node& box = *scene.Find("Canvas/Main/Drawer/StampPanel/StampBox");
    for (std::size_t i = 0; i < box.GetChildCount(); ++i) {
        if (box.GetChild(i).GetName().starts_with("StampTemplate")) {
            names.insert(box.GetChild(i).GetName());
        }
    }
    const int made = static_cast<int>(names.size());
    ASSERT_GE(made, 3) << "three copies dropped, each with a name of its own";
    // The full run of names for that many copies: for five it is "StampTemplate" and then the
    // numbers 1 to 4.
    std::set<std::string> numbered{"StampTemplate"};
    for (int i = 1; i < made; ++i) {
        numbered.insert("StampTemplate" + std::to_string(i));
    }
    EXPECT_EQ(names, numbered);
    // With five made, the meadow holds numbers 4, 3 and 2 in that order. As a list and not a set,
    // this also catches a repeated name.
    EXPECT_EQ(dropped, (std::vector<std::string>{"StampTemplate" + std::to_string(made - 1),
                                                 "StampTemplate" + std::to_string(made - 2),
                                                 "StampTemplate" + std::to_string(made - 3)}));
}

TEST_F(StickerPlay, AQuickTapOnThePumpIsASmallPuff) {
    const platform::Node& pump = *runtime->GetActiveScene()->Find("Canvas/Main/Pump");
    const platform::Node& balloon = *runtime->GetActiveScene()->Find("Canvas/Main/Balloon");
    Tap(runtime.Get(), ScreenPoint(pump));
    // Begins at the resting scale of 1, so the peaks rise above it only if something really grew.
    float pumpX = 1.0f;
    float balloonX = 1.0f;
    for (int step = 0; step < 20; ++step) {
        runtime.Step(1);
        // Keeps the largest scale seen in the 20 frames; a single reading could fall before or
        // after the short squash.
        pumpX = std::max(pumpX, pump.GetRectTransform().GetLocalScale().x);
        balloonX = std::max(balloonX, balloon.GetRectTransform().GetLocalScale().x);
    }
    EXPECT_GT(pumpX, 1.02f) << "the pump squashes";
    EXPECT_GT(balloonX, 1.02f) << "the balloon wobbles";
    runtime.Step(30);
    // The squash must end exactly at rest, or repeated taps would leave the pump a little larger
    // or smaller.
    EXPECT_FLOAT_EQ(pump.GetRectTransform().GetLocalScale().x, 1.0f);
}

TEST_F(StickerPlay, APartyShowsNearlyAllItsConfettiAtOnce) {
    platform::Scene& scene = *runtime->GetActiveScene();
    auto& controller = *scene.Find("Controllers/Game")->GetComponent<PtdGameController>();
    // Any object can be the broadcaster, as the event carries its own sender id; the last of the
    // list is taken.
    controller.BroadcastEvent(*controller.GetObjects().back(), BaseSenderEv("Bridges", "party_go_test"));
    // 180 frames are the three seconds named below, enough for the pieces to spread.
    runtime.Step(180);
    const platform::Node& party = *scene.Find("Canvas/Main/Party");
    const platform::Rect screen{0.0f, 0.0f, runtime->GetScreenSize().x, runtime->GetScreenSize().y};
    int inSight = 0;
    int pieces = 0;
    for (std::size_t i = 0; i < party.GetChildCount(); ++i) {
        const platform::Node& piece = party.GetChild(i);
        // The party node may have other children, so pieces are told by their name.
        if (piece.GetName().starts_with("confetti")) {
            ++pieces;
            const platform::Rect r = piece.GetRectTransform().GetWorldBounds();
            // A piece is in sight when it is active, its parents included, and the middle of its
            // bounds is on the screen; one that is half outside may still count.
            inSight +=
                piece.IsActiveInHierarchy() && screen.Contains({r.x + r.width / 2.0f, r.y + r.height / 2.0f})
                    ? 1
                    : 0;
        }
    }
    EXPECT_EQ(pieces, 40);
    // 32 of 40 is four fifths, which leaves room for a few pieces that are outside the screen at
    // that moment.
    EXPECT_GE(inSight, 32) << "three seconds into the party";
}

TEST_F(StickerPlay, TheDrawerHandlesArrowPointsTheWayTheDrawerGoesNext) {
    platform::Scene& scene = *runtime->GetActiveScene();
    const platform::Node& handle = *scene.Find("Canvas/Main/DrawerHandle");
    const platform::Node& drawer = *scene.Find("Canvas/Main/Drawer");
    // Looks the arrow up on each call and gives its rotation in degrees.
    const auto arrow = [&scene] {
        return RectTransformExtensions::Rotation(
            scene.Find("Canvas/Main/DrawerHandle/Arrow")->GetRectTransform());
    };
    EXPECT_NEAR(arrow(), 180.0f, 0.5f) << "open: down";
    // The drawer starts open: the first tap closes it and turns the arrow to 0, the second opens
    // it and brings back 180.
    for (const bool open : {false, true}) {
        Tap(runtime.Get(), ScreenPoint(handle));
        runtime.Step(30);
        EXPECT_EQ(drawer.IsActiveSelf(), open);
        EXPECT_NEAR(arrow(), open ? 180.0f : 0.0f, 0.5f);
    }
}

// Two stickers stuck on one spot stand side by side: neither covers the other.
TEST_F(StickerPlay, StickersOnOneSpotStandSideBySide) {
    platform::Scene& scene = *runtime->GetActiveScene();
    const auto find = [&scene](const std::string& path) { return scene.Find("Canvas/Main/" + path); };
    // Drags a sticker out of the tray, waits 60 frames for it to land and looks for it below the
    // spot. The result is null if it did not stick there.
    const auto stick = [&](const std::string& sticker, const std::string& spot) {
        Drag(runtime.Get(), ScreenPoint(*find("Drawer/StickerPanel/Tray/" + sticker)),
             ScreenPoint(*find(spot)), 10);
        runtime.Step(60);
        return find(spot + "/" + sticker);
    };
    for (const std::string spot :
         {"Poster/Picture/Stickers", "Tree/Branch1", "Tree/Branch2", "Shelf/Row/Cat/Head"}) {
        SCOPED_TRACE(spot);
        // The cat's head is a spot only once the cat itself stands on the shelf, so the cat is
        // stuck first.
        if (spot.starts_with("Shelf/Row/Cat")) {
            ASSERT_NE(stick("Cat", "Shelf/Row"), nullptr);
        }
        const platform::Node* duck = stick("Duck", spot);
        const platform::Node* owl = stick("Owl", spot);
        ASSERT_NE(duck, nullptr);
        ASSERT_NE(owl, nullptr);
        // Both bounds are read after the owl has landed, since the duck may have been moved aside
        // to make room.
        const platform::Rect a = duck->GetRectTransform().GetWorldBounds();
        const platform::Rect b = owl->GetRectTransform().GetWorldBounds();
        // Measures the sideways distance between the two middles: for widths of 100 and 80 it has
        // to be at least 72, so a slight overlap at the edges is allowed.
        EXPECT_GE(std::abs((a.x + a.width / 2.0f) - (b.x + b.width / 2.0f)),
                  std::min(a.width, b.width) * 0.9f);
        // The next round takes the duck and the owl from the tray again, so both go to the bin and
        // get 150 frames to return.
        for (const platform::Node* sticker : {duck, owl}) {
            Drag(runtime.Get(), ScreenPoint(*sticker), ScreenPoint(*find("Bin")), 10);
            runtime.Step(150);
        }
    }
}

} // namespace
} // namespace Vantor::Pretend::Testing
