/*
 * Plays the "Vanish" scene frame by frame and checks how things leave it, come back and are made:
 * stickers swallowed by a bin, pooled apples, crayon dots, a row's layout, cloned flowers and
 * stacked scoops. The fixture loads the scene before each test, and its helpers hand events
 * straight to objects and the game controller instead of playing out touches. What the scene
 * answers is read from the probe's journal and from the nodes themselves. Tweens and respawns
 * advance just when frames are stepped, so a check after an event needs enough of them first.
 * Tests of saved state leave for "Away", load "Vanish" again and look objects up anew.
 */
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "pretend/behaviours/cloning/ptd_cloneable.hpp"
#include "pretend/behaviours/cloning/ptd_stack_cloner.hpp"
#include "pretend/core/drawing/ptd_canvas.hpp"
#include "pretend/core/events/collision_evs.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend_rig.hpp"
#include "testing/scene_queries.hpp"
#include "util/image_extensions.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

namespace RTE = RectTransformExtensions;

// Shared ground of the tests here; the parameterised suites derive from it too, so they get the
// same scene and helpers.
class Vanish : public ::testing::Test {
protected:
    Vanish() { rig.Load("Vanish"); }

    // The path must name an object with a collider, since the component found is dereferenced
    // without a check.
    ICollider& ColliderOf(std::string_view path) {
        return *rig.Object(path).GetComponentSystem().GetComponent<ICollider>();
    }
    // What a drop of `dropped` on `hit` sends: straight to the hit object, then to everyone.
    void Drop(std::string_view dropped, std::string_view hit, std::string eventId) {
        ICollider& own = ColliderOf(dropped);
        ICollider& other = ColliderOf(hit);
        // The dropped object's collider comes first in the data and the hit one's second; swapping
        // them would turn the drop round. The event is built by hand, so the two objects need not
        // touch on the screen.
        const CollisionSenderEv ev(
            BaseSenderEv(std::move(eventId)),
            OnCollideData{&own, own.GetColliders()[0], &other, other.GetColliders()[0]});
        rig.Object(hit).OnReceiveEvent(ev, EventScope::Internal);
        rig.Controller().BroadcastEvent(rig.Object(dropped), ev);
    }
    // Stats is the sender here and does not hear its own broadcast, so the journal holds the
    // scene's answers alone: after "tree_tap" the pool test finds "apple1_out" but no line for the
    // tap.
    void Send(std::string eventId) {
        rig.Controller().BroadcastEvent(rig.Object("Canvas/Main/Stats"), BaseSenderEv(std::move(eventId)));
    }
    // Counts whole lines that are equal, so the text must give listener, event and scope exactly
    // as the probe writes them.
    int Journaled(std::string_view line) {
        return static_cast<int>(std::count(ProbeJournal().begin(), ProbeJournal().end(), line));
    }
    // Takes 60 frames to the second. The added half rounds to the nearest frame where the cast
    // alone would cut off: 0.35 s gives 21 frames even if the product falls just under 21.
    void StepSeconds(float seconds) { rig.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    PretendRig rig;
};

constexpr const char* kCat = "Canvas/Main/Drawer/StickerPanel/Tray/Cat";
constexpr const char* kBall = "Canvas/Main/Drawer/StickerPanel/Tray/Ball";
constexpr const char* kBin = "Canvas/Main/Bin";

TEST_F(Vanish, TheBinSwallowsADroppedStickerWhichRespawnsInItsTraySlot) {
    // The cat and its tray are held by reference because the cat moves under the bin, away from
    // the path it was found by.
    platform::Node& cat = rig.Node(kCat);
    platform::Node& tray = *cat.GetParent();
    const platform::Vector2 slot = RTE::Pos(cat.GetRectTransform());
    Drop(kCat, kBin, "ev_tobin");
    // 18 frames for the shrink and one more, after which the cat sits in the bin at scale zero,
    // and the report has gone out.
    StepSeconds(0.3f);
    rig.Step();
    EXPECT_EQ(cat.GetParent(), &rig.Node(kBin));
    EXPECT_NEAR(RTE::X(cat.GetRectTransform()), 0.0f, 0.01f);
    EXPECT_NEAR(RTE::Y(cat.GetRectTransform()), 100.0f, 0.01f);
    EXPECT_EQ(RTE::Scale(cat.GetRectTransform()), (platform::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(Journaled("Stats got ev_binned Global"), 1);

    // Another 120 frames cover both the wait and the return. The cat must then have its old
    // parent, place among its siblings, position and scale, and coming back must not report
    // "ev_binned" a second time.
    StepSeconds(1.5f + 0.5f);
    rig.Step(2);
    EXPECT_FALSE(rig.Object(kCat).GetIsDestroyed());
    EXPECT_EQ(cat.GetParent(), &tray);
    EXPECT_EQ(cat.GetSiblingIndex(), 0u);
    EXPECT_EQ(RTE::Pos(cat.GetRectTransform()), slot);
    EXPECT_EQ(RTE::Scale(cat.GetRectTransform()), (platform::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(Journaled("Stats got ev_binned Global"), 1);
}

TEST_F(Vanish, ADestroyerSwallowsOnlyWhatIsDroppedOnItAndNeverItself) {
    // The bin is the dropped object here and the cat the one hit, so the bin hears of a drop that
    // it took part in but did not receive.
    Drop(kBin, kCat, "ev_tobin");
    // The same event id that the bin answers to, but landing on the shelf: the id alone must not
    // get the cat swallowed.
    Drop(kCat, "Canvas/Main/Shelf", "ev_tobin");
    StepSeconds(0.5f);
    EXPECT_EQ(rig.Node(kBin).GetParent(), &rig.Node("Canvas/Main"));
    EXPECT_FALSE(rig.Object(kCat).GetIsDestroyed());
    EXPECT_FALSE(rig.Object(kBin).GetIsDestroyed());
    EXPECT_EQ(Journaled("Stats got ev_binned Global"), 0);
}

TEST_F(Vanish, ASwallowedObjectThatNothingBringsBackStaysGoneOnTheNextVisit) {
    PtdObject& ball = rig.Object(kBall);
    Drop(kBall, kBin, "ev_tobin");
    StepSeconds(0.5f);
    ASSERT_TRUE(ball.GetIsDestroyed());
    // Nothing calls Save in this test, so leaving through ToScene has to be enough to keep the
    // ball's state.
    rig.Controller().ToScene("Away");
    rig.Step();
    rig.Load("Vanish");
    // Looked up again, because the reference taken above belongs to the scene that was left.
    EXPECT_TRUE(rig.Object(kBall).GetIsDestroyed());
    EXPECT_FALSE(rig.Node(kBall).IsActiveSelf());
}

// Saved while binned, the cat carries the mark; once it is back, the next save takes the mark away.
TEST_F(Vanish, ARespawnedStickerSavedAgainIsShownOnTheNextVisit) {
    Drop(kCat, kBin, "ev_tobin");
    StepSeconds(0.5f);
    ASSERT_TRUE(rig.Object(kCat).GetIsDestroyed());
    // Saved between the swallowing and the return, so that a destroyed mark really is stored
    // before the later save has to remove it.
    rig.Controller().Save();
    StepSeconds(2.0f);
    ASSERT_FALSE(rig.Object(kCat).GetIsDestroyed());
    // A place other than the tray slot, so that finding the cat here after the reload shows that
    // the later save was read, not the first one or the scene's own layout.
    rig.Node(kCat).GetRectTransform().SetAnchoredPosition({120.0f, 40.0f});
    rig.Controller().ToScene("Away");
    rig.Step();
    rig.Load("Vanish");
    EXPECT_FALSE(rig.Object(kCat).GetIsDestroyed());
    EXPECT_TRUE(rig.Node(kCat).IsActiveSelf());
    EXPECT_EQ(RTE::Pos(rig.Node(kCat).GetRectTransform()), (platform::Vector2{120.0f, 40.0f}));
}

// A destroy event naming a tween plays the dropped object's own tweens of that name instead of the
// shrink: the ball swells to twice its size over half a second, then it is gone.
TEST_F(Vanish, ANamedDestroyTweenPlaysTheObjectsOwnTween) {
    platform::Node& ball = rig.Node(kBall);
    PtdObject& object = rig.Object(kBall);
    Drop(kBall, kBin, "ev_toflame");
    // Halfway through the tween. A shrink would have the scale below 1 by now, so a value above
    // 1.2 tells the two apart.
    StepSeconds(0.25f);
    EXPECT_GT(RTE::Scale(ball.GetRectTransform()).x, 1.2f) << "swelling, not shrinking";
    EXPECT_FALSE(object.GetIsDestroyed());
    // Brings the total to 0.6 s, just past the tween's half second. The ball keeps the scale of 2
    // that its tween ended on, and the bin's report still goes out once.
    StepSeconds(0.35f);
    EXPECT_EQ(RTE::Scale(ball.GetRectTransform()), (platform::Vector2{2.0f, 2.0f}));
    EXPECT_TRUE(object.GetIsDestroyed());
    EXPECT_EQ(Journaled("Stats got ev_binned Global"), 1);
}

TEST_F(Vanish, ThePoolReleasesInOrderAndTakesBackAnyBinnedItem) {
    // Finds the apple by path at each call, so the same lambda serves after the scene has been
    // loaded again.
    auto apple = [&](int i) -> platform::Node& {
        return rig.Node("Canvas/Main/Tree/Apples/Apple" + std::to_string(i));
    };
    EXPECT_FALSE(apple(1).IsActiveSelf());
    // One tap more than there are apples. The four together must give three releases in order and
    // a single "tree_empty".
    for (int i = 0; i < 4; ++i) {
        Send("tree_tap");
    }
    EXPECT_EQ(ProbeJournal(),
              (std::vector<std::string>{"Stats got apple1_out Global", "Stats done apple1_out",
                                        "Stats got apple2_out Global", "Stats done apple2_out",
                                        "Stats got apple3_out Global", "Stats done apple3_out",
                                        "Stats got tree_empty Global", "Stats done tree_empty"}));
    ProbeJournal().clear();
    // Moved far off first, so that its return to (0, 50) is a real change and not the place where
    // it already was.
    apple(2).GetRectTransform().SetAnchoredPosition({500.0f, 500.0f});
    Drop("Canvas/Main/Tree/Apples/Apple2", kBin, "ev_tobin");
    StepSeconds(0.5f);
    EXPECT_FALSE(apple(2).IsActiveSelf()) << "back in the tree, waiting hidden";
    EXPECT_EQ(RTE::Pos(apple(2).GetRectTransform()), (platform::Vector2{0.0f, 50.0f}));
    EXPECT_EQ(apple(2).GetParent(), &rig.Node("Canvas/Main/Tree/Apples"));
    EXPECT_EQ(Journaled("Stats got apple_back Global"), 1);

    ProbeJournal().clear();
    // Apples 1 and 3 are still out, so the one apple left to release is the second.
    Send("tree_tap");
    EXPECT_EQ(Journaled("Stats got apple2_out Global"), 1);
    EXPECT_TRUE(apple(2).IsActiveSelf());

    // The S key makes the scene save, and the data is read from the file after the next frame.
    rig.Runtime().GetInput().PushKeyDown(platform::Key::S);
    rig.Step();
    const std::string saved = rig.ReadData("ptddata.txt");
    // The stored order is that of release, not of number: apple 2 lost its place when it came back
    // and was added at the end when it went out again, giving 1, 3, 2.
    EXPECT_NE(saved.find(R"({"k":"pool_release0","v":"Apple1"},{"k":"pool_release0","v":"Apple3"},)"
                         R"({"k":"pool_release0","v":"Apple2"})"),
              std::string::npos)
        << saved;
    // Emptied before leaving, so that whatever the journal holds afterwards comes from leaving or
    // loading.
    ProbeJournal().clear();
    rig.Controller().ToScene("Away");
    rig.Step();
    rig.Load("Vanish");
    EXPECT_TRUE(apple(1).IsActiveSelf() && apple(2).IsActiveSelf() && apple(3).IsActiveSelf());
    EXPECT_TRUE(ProbeJournal().empty()) << "loading sends no release events";
    // With the restored pool already empty, a tap sends nothing at all, not even "tree_empty".
    Send("tree_tap");
    EXPECT_TRUE(ProbeJournal().empty()) << "all three are out";
}

// A board and the dots expected on it. The values 0 and 3 are checked exactly; any other number
// selects the check for a dense line, which asks for at least 30 dots and does not compare the
// number itself.
struct TrailCase {
    const char* board;
    std::size_t shownDots;
};

class Trail : public Vanish, public ::testing::WithParamInterface<TrailCase> {};

TEST_P(Trail, ACrayonDraggedOverABoardLeavesDotsOfItsInk) {
    PtdObject& crayon = rig.Object("Canvas/Main/CrayonRed");
    platform::Node& board = rig.Node(std::string("Canvas/Main/") + GetParam().board + "/Surface");
    const platform::Vector2 centre = testsupport::ScreenCentre(board);
    // The way from the crayon's tip to its root. Adding it to a target puts the tip there, which
    // is where the dots are expected, rather than the middle of the crayon.
    platform::Vector2 tipOffset = crayon.GetRootTransform().GetPosition() -
                                  rig.Node("Canvas/Main/CrayonRed/Tip").GetRectTransform().GetPosition();
    // Opens the drag that ProcessComponentInteraction closes below; the crayon has to be moved
    // between the two calls to draw.
    rig.Controller().BeginComponentInteraction(crayon);
    for (int frame = 0; frame < 60; ++frame) {
        const float t = static_cast<float>(frame) / 60.0f;
        // On frames 0, 20 and 40 the tip jumps back to the centre, while the others run from -72.5
        // to 72.5 in steps of 2.5. Returning to one point tests that no second dot is laid there.
        const float wobble = frame % 20 == 0 ? 0.0f : 1.0f; // a pause at the same spot now and then
        crayon.GetRootTransform().SetPosition(centre + tipOffset +
                                              platform::Vector2{(t - 0.5f) * 150.0f * wobble, 0.0f});
        rig.Step();
    }
    rig.Controller().ProcessComponentInteraction(crayon);
    rig.Step(5);

    const auto& dots = board.GetComponent<PtdCanvas>()->GetRenderers();
    std::set<std::pair<float, float>> spots;
    std::size_t shown = 0;
    for (const platform::Image* dot : dots) {
        // The board's list also holds dots that are not in use, so the hidden ones are left out of
        // the count.
        if (dot->GetNode().IsActiveSelf()) {
            ++shown;
            EXPECT_EQ(dot->GetColor().r, 1.0f);
            EXPECT_EQ(dot->GetColor().g, 0.0f);
            const platform::Vector2 at = dot->GetRectTransform().GetPosition();
            spots.insert({at.x, at.y});
        }
    }
    if (GetParam().shownDots == 0) {
        EXPECT_EQ(shown, 0u);
    } else if (GetParam().shownDots == 3) {
        EXPECT_EQ(shown, 3u) << "three dots, recycled";
    } else {
        EXPECT_GE(shown, 30u);
        // A line, not a row of beads: along the stroke no two neighbouring dots are a dot apart.
        float gap = 0.0f;
        // The set sorts its pairs by x first, so neighbours in it are neighbours along this level
        // stroke, whatever order they were drawn in.
        for (auto it = std::next(spots.begin()); it != spots.end(); ++it) {
            gap = std::max(gap, it->first - std::prev(it)->first);
        }
        EXPECT_LE(gap, 16.0f);
    }
    // Equal points merge in the set, so the two numbers agree just when each shown dot has a point
    // of its own.
    EXPECT_EQ(spots.size(), shown) << "no two dots at one point";
}

// The parameter: the board's scale, as a board drawn smaller than its units or a window smaller than the
// screen shows it.
class FastStroke : public Vanish, public ::testing::WithParamInterface<float> {};

// A stroke across the whole board and past its edges in four frames.
TEST_P(FastStroke, IsALineThatStaysOnTheBoard) {
    PtdObject& crayon = rig.Object("Canvas/Main/CrayonRed");
    // Scaled before the bounds are read, so the stroke and the checks below use the size at which
    // the board is shown.
    rig.Node("Canvas/Main/Chalkboard").GetRectTransform().SetLocalScale({GetParam(), GetParam(), 1.0f});
    platform::Node& board = rig.Node("Canvas/Main/Chalkboard/Surface");
    const platform::Rect bounds = board.GetRectTransform().GetWorldBounds();
    const platform::Vector2 tipOffset =
        crayon.GetRootTransform().GetPosition() -
        rig.Node("Canvas/Main/CrayonRed/Tip").GetRectTransform().GetPosition();
    const float y = bounds.y + bounds.height / 2.0f;
    rig.Controller().BeginComponentInteraction(crayon);
    for (int frame = 0; frame <= 4; ++frame) {
        // Five positions, from 40 before the left edge to 40 past the right one. On a board 400
        // wide they lie at -40, 80, 200, 320 and 440 from its left edge, so the first and last are
        // off the board and the gaps must be filled in.
        const float x = bounds.x - 40.0f + (bounds.width + 80.0f) * static_cast<float>(frame) / 4.0f;
        crayon.GetRootTransform().SetPosition(platform::Vector2{x, y} + tipOffset);
        rig.Step();
    }
    rig.Controller().ProcessComponentInteraction(crayon);
    std::vector<float> xs;
    float width = 0.0f;
    for (const platform::Image* dot : board.GetComponent<PtdCanvas>()->GetRenderers()) {
        if (dot->GetNode().IsActiveSelf()) {
            const platform::Rect r = dot->GetRectTransform().GetWorldBounds();
            // The whole dot has to lie between the left and right edges, not just its centre.
            EXPECT_TRUE(r.x >= bounds.x && r.x + r.width <= bounds.x + bounds.width) << r.x;
            xs.push_back(r.x);
            width = r.width;
        }
    }
    // Stops here with too few dots, since the gap check below would pass on an empty or
    // single-entry list without comparing anything.
    ASSERT_GE(xs.size(), 3u);
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) {
        // Left edges at most three quarters of a dot apart mean that neighbours overlap by at
        // least a quarter of their width, at either scale.
        EXPECT_LE(xs[i] - xs[i - 1], width * 0.75f) << "a gap at " << xs[i - 1];
    }
}

INSTANTIATE_TEST_SUITE_P(BoardScales, FastStroke, ::testing::Values(1.0f, 0.5f));

// The last argument names each case after its board, so a failure reads "SmallBoard" instead of an
// index. Such names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Boards, Trail,
                         ::testing::Values(TrailCase{"Chalkboard", 60}, TrailCase{"SmallBoard", 3},
                                           TrailCase{"EmptyBoard", 0}),
                         [](const ::testing::TestParamInfo<TrailCase>& param) { return param.param.board; });

// Past its last dot, a recyclable board takes its first dot again; any other moves its last dot on.
TEST_F(Vanish, AFullBoardRecyclesItsFirstDotOrMovesItsLast) {
    // Two dots more than the board holds. With room for 3, dots 0 to 4 are drawn: a recycling
    // board ends with 3, 4 and 2. With room for 600, the last dot moves on to 600 and then 601, so
    // 0 stays and 599 is lost.
    for (const auto& [board, capacity, recycles] :
         {std::tuple{"SmallBoard", 3, true}, std::tuple{"Chalkboard", 600, false}}) {
        SCOPED_TRACE(board);
        platform::Node& surface = rig.Node(std::string("Canvas/Main/") + board + "/Surface");
        PtdCanvas& canvas = *surface.GetComponent<PtdCanvas>();
        // Whole pixels in rows of 100 about the board's centre, each dot a stroke of its own, so that none
        // fills a way between.
        const platform::Vector2 centre = surface.GetRectTransform().GetWorldBounds().Center();
        const auto at = [&](int i) {
            // Gives each index its own point: 0 lies at (-50, -30) from the rounded centre, 599 at
            // (49, 20) and 601 at (-49, 30). Whole numbers let the set below find a point by exact
            // comparison.
            return platform::Vector2{std::round(centre.x) + static_cast<float>(i % 100 - 50),
                                     std::round(centre.y) + static_cast<float>(i / 100 * 10 - 30)};
        };
        for (int i = 0; i < capacity + 2; ++i) {
            canvas.Draw(at(i), {1.0f, 0.0f, 0.0f, 1.0f});
            // Ends the stroke after each dot; otherwise the canvas would join it to the next one
            // and use up dots in between.
            canvas.EndStroke();
        }
        std::set<std::pair<float, float>> spots;
        for (const platform::Image* dot : canvas.GetRenderers()) {
            spots.insert({dot->GetRectTransform().GetPosition().x, dot->GetRectTransform().GetPosition().y});
        }
        const auto has = [&](int i) { return spots.count({at(i).x, at(i).y}) == 1; };
        EXPECT_EQ(spots.size(), static_cast<std::size_t>(capacity));
        EXPECT_TRUE(has(capacity + 1)) << "the newest dot";
        EXPECT_EQ(has(0), !recycles) << "the first dot";
        EXPECT_EQ(has(capacity - 1), recycles) << "the last dot of the first round";
    }
}

// Let go, the crayon draws no more, wherever it is moved.
TEST_F(Vanish, ACrayonLetGoLeavesNoMoreDots) {
    PtdObject& crayon = rig.Object("Canvas/Main/CrayonRed");
    const platform::Vector2 centre = testsupport::ScreenCentre(rig.Node("Canvas/Main/Chalkboard/Surface"));
    const platform::Vector2 tipOffset =
        crayon.GetRootTransform().GetPosition() -
        rig.Node("Canvas/Main/CrayonRed/Tip").GetRectTransform().GetPosition();
    // Moves the tip 45 to the right from the given start, in ten frames. The strokes at -100 and
    // 20 do not meet, so dots from the second could not hide among those of the first.
    const auto stroke = [&](float from) {
        for (int frame = 0; frame < 10; ++frame) {
            crayon.GetRootTransform().SetPosition(
                centre + tipOffset + platform::Vector2{from + static_cast<float>(frame) * 5.0f, 0.0f});
            rig.Step();
        }
    };
    // Counts afresh at each call, so the number before the second stroke can be compared with the
    // one after it.
    const auto shown = [&] {
        const auto& dots =
            rig.Node("Canvas/Main/Chalkboard/Surface").GetComponent<PtdCanvas>()->GetRenderers();
        return std::count_if(dots.begin(), dots.end(),
                             [](const platform::Image* dot) { return dot->GetNode().IsActiveSelf(); });
    };
    rig.Controller().BeginComponentInteraction(crayon);
    stroke(-100.0f);
    rig.Controller().ProcessComponentInteraction(crayon);
    const auto drawn = shown();
    EXPECT_GT(drawn, 0);
    // The same kind of movement, but after the interaction has ended, so it must add nothing.
    stroke(20.0f);
    EXPECT_EQ(shown(), drawn);
}

// The shelf's row lays its items out again whenever one comes or goes.
TEST_F(Vanish, ARowLaysOutAgainWhenAnItemComesOrGoes) {
    platform::Node& row = rig.Node("Canvas/Main/Shelf/Row");
    const auto add = [&](const char* name) -> platform::RectTransform& {
        platform::RectTransform& rt = row.CreateChild(name).GetRectTransform();
        rt.SetSizeDelta({100.0f, 40.0f});
        return rt;
    };
    platform::RectTransform& first = add("First");
    // A second lets the items glide to their places before the positions are read.
    StepSeconds(1.0f);
    EXPECT_NEAR(RTE::X(first), 0.0f, 0.01f) << "alone, in the middle";
    platform::RectTransform& second = add("Second");
    StepSeconds(1.0f);
    EXPECT_LT(RTE::X(first), -1.0f);
    // Checked as mirror images around zero, so the test does not depend on the row's spacing.
    EXPECT_NEAR(RTE::X(second), -RTE::X(first), 0.01f) << "the two side by side around the middle";
    second.GetNode().Destroy();
    StepSeconds(1.0f);
    EXPECT_NEAR(RTE::X(first), 0.0f, 0.01f) << "alone again, back in the middle";

    // One item leaves and another comes in the same frame: the row is new all the same.
    first.GetNode().SetParent(&rig.Node("Canvas/Main"), true);
    // Set well away from the row, so any later layout that still moved this item would show. The
    // row held one item before this frame and holds one after it, so a change in their number
    // cannot be what gives the swap away.
    RTE::SetPos(first, platform::Vector2{-300.0f, 500.0f});
    platform::RectTransform& third = add("Third");
    // Starts off the middle, since an item already at zero would pass without being laid out.
    RTE::SetPos(third, platform::Vector2{200.0f, 0.0f});
    StepSeconds(1.0f);
    EXPECT_NEAR(RTE::X(third), 0.0f, 0.01f) << "the newcomer is laid out";
    EXPECT_EQ(RTE::Pos(first), (platform::Vector2{-300.0f, 500.0f})) << "the item that left is left alone";
}

TEST_F(Vanish, CloneCloneUndoCloneShowsTheSameCopyAgain) {
    // A reference to the cloneable's own pool, so the shown list read below follows the events
    // without being fetched again.
    const auto& pool = rig.Node("Canvas/Main/FlowerBed").GetComponent<PtdCloneable>()->GetPool();
    Send("flower_3");
    Send("flower_1");
    ASSERT_EQ(pool.GetShown().size(), 2u);
    platform::Image* second = pool.GetShown().back();
    EXPECT_EQ(second->GetSprite()->name, "flower_1");
    const platform::Vector2 size = RTE::Size(second->GetRectTransform());
    // The longer side comes out at 120, whichever of the two it is.
    EXPECT_FLOAT_EQ(std::max(size.x, size.y), 120.0f);
    Send("spade_dig");
    EXPECT_FALSE(second->GetNode().IsActiveSelf());
    Send("flower_2");
    // The undone copy is used again for the next flower: the same image object, not a new one.
    EXPECT_EQ(pool.GetShown().back(), second);
    EXPECT_TRUE(second->GetNode().IsActiveSelf());
    // Two copies are out at this point, so three of these five events fill the limit of five and
    // two are refused. The reports add up the same way: two, one after the undo, and three more
    // make six.
    for (int i = 0; i < 5; ++i) {
        Send("flower_4");
    }
    EXPECT_EQ(pool.GetShown().size(), 5u) << "five copies, the template among them";
    EXPECT_EQ(Journaled("Stats got flower_grown Global"), 6) << "none once the five are out";
}

TEST_F(Vanish, TappingTheConeEatsTheOldestScoopAndTheRestGlideDown) {
    auto& cloner = *rig.Node("Canvas/Main/IceCream/Cone/Stack").GetComponent<PtdStackCloner>();
    Send("scoop_pink");
    Send("scoop_choc");
    // An event that matches no scoop: three of the four events sent here end up on the cone.
    Send("scoop_nothing");
    Send("scoop_mint");
    ASSERT_EQ(cloner.GetStacking().size(), 3u);
    // The list runs from oldest to newest, so this is the scoop that becomes the lowest once the
    // first is eaten.
    const platform::Image* choc = cloner.GetStacking()[1];
    const platform::Vector2 at = testsupport::ScreenCentre(rig.Node("Canvas/Main/IceCream/Cone/Stack"));
    // Down and up at one point, a frame apart, make a tap through the real input instead of an
    // event.
    rig.Runtime().GetInput().PushTouchDown(0, at);
    rig.Step();
    rig.Runtime().GetInput().PushTouchUp(0, at);
    rig.Step();
    ASSERT_EQ(cloner.GetStacking().size(), 2u);
    EXPECT_EQ(cloner.GetStacking()[0], choc);
    // The list changes at once, but the scoop needs these 18 frames to glide down to the stack's
    // own position.
    StepSeconds(0.3f);
    EXPECT_EQ(RTE::Pos(choc->GetRectTransform()),
              RTE::Pos(rig.Node("Canvas/Main/IceCream/Cone/Stack").GetRectTransform()));
}

// The cone holds six scoops: more are refused, and the six stay as they came.
TEST_F(Vanish, TheConeTakesSixScoopsAtMost) {
    auto& cloner = *rig.Node("Canvas/Main/IceCream/Cone/Stack").GetComponent<PtdStackCloner>();
    for (int i = 0; i < 6; ++i) {
        Send(i % 2 == 0 ? "scoop_pink" : "scoop_choc");
    }
    const auto flavours = [&cloner] {
        std::vector<std::string> names;
        for (const platform::Image* scoop : cloner.GetStacking()) {
            names.push_back(ImageExtensions::SpriteName(*scoop));
        }
        return names;
    };
    // A copy of the pointers, because the cloner's own list could change with the refused scoops
    // and would then be compared with itself.
    const std::vector<platform::Image*> six(cloner.GetStacking().begin(), cloner.GetStacking().end());
    ASSERT_EQ(six.size(), 6u);
    const std::vector<std::string> asTheyCame = flavours();
    Send("scoop_mint");
    Send("scoop_mint");
    EXPECT_EQ(std::vector<platform::Image*>(cloner.GetStacking().begin(), cloner.GetStacking().end()), six);
    // The same six images could still have been given another sprite, so the flavours are compared
    // as well as the pointers.
    EXPECT_EQ(flavours(), asTheyCame) << "no scoop takes the refused flavour";
    // Even turns are pink and odd ones chocolate, so the sixth, with i at 5, is chocolate.
    EXPECT_EQ(asTheyCame.back(), "scoop_choc");
}

} // namespace
} // namespace Vantor::Pretend::Testing
