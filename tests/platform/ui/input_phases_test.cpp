/*
 * Drives Input with queued touch and key events and checks what a game would read after each
 * BeginFrame. The Push calls only queue; BeginFrame turns the queue into the state of the new
 * frame, so the tests push first, begin the frame and then look. Touch phases are covered by a
 * table of cases whose frames are compared as text built by Describe. The separate tests below
 * cover keys, the source of a touch and the activity that keeps a window run awake.
 */
#include "platform/ui/input.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

// One queued event: 'd' down, 'm' move, 'u' up.
struct Push {
    // The test's switch takes whatever is neither 'd' nor 'm' as an up, so a mistyped letter
    // releases the touch.
    char kind;
    int id;
    Vector2 p;
};

// The two lists run in step: expected[f] is what is seen once the events of frames[f] are queued
// and the frame has begun. An empty event list still advances a frame, and an empty string means
// no touches.
struct PhaseCase {
    const char* name;
    std::vector<std::vector<Push>> frames; // events queued before each frame
    std::vector<std::string> expected;     // the frame's touches as "id:Phase@x,y+dx,dy"
};

// Names the case in test listings in place of its bytes.
void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

// Writes the touches in the order Input lists them, parted by a space, such as "0:Moved@15,12+5,2"
// for finger 0 moved by 5 and 2. The phase's numeric value indexes kPhases, so the names must stay
// in the order of the enum. Without touches the result is empty.
std::string Describe(const Input& input) {
    static constexpr const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::ostringstream out;
    for (const Touch& t : input.GetTouches()) {
        out << (out.tellp() > 0 ? " " : "") << t.fingerId << ':' << kPhases[static_cast<int>(t.phase)] << '@'
            << t.position.x << ',' << t.position.y << '+' << t.deltaPosition.x << ',' << t.deltaPosition.y;
    }
    return out.str();
}

class InputPhasesTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(InputPhasesTest, TouchesGoThroughTheirPhasesFrameByFrame) {
    const PhaseCase& c = GetParam();
    Input input;
    // Fatal, because the loop indexes expected by frame and would run past its end if a case were
    // written with too few entries.
    ASSERT_EQ(c.frames.size(), c.expected.size());
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
        for (const Push& e : c.frames[f]) {
            switch (e.kind) {
            case 'd':
                input.PushTouchDown(e.id, e.p);
                break;
            case 'm':
                input.PushTouchMove(e.id, e.p);
                break;
            default:
                input.PushTouchUp(e.id, e.p);
                break;
            }
        }
        input.BeginFrame();
        EXPECT_EQ(Describe(input), c.expected[f]) << "frame " << f;
        // The count is a separate call from the list and has to agree with it in each frame, also
        // when there are no touches.
        EXPECT_EQ(input.GetTouchCount(), static_cast<int>(input.GetTouches().size()));
    }
}

// A touch shows one phase per frame, and events that cannot share it wait. In
// "pressMoveReleaseWithinOneFrame" the move to 30 is folded into Began, with no delta as there was
// no earlier frame; the release at 40 waits and ends there with a delta of 10. Deltas run from
// frame to frame, not from event to event, so moving to 10 and back to 0 is Stationary. Waiting
// goes by finger: in the last case finger 0 moves while finger 1's release is held back. The
// function at the end turns each case's name into the test's name, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Frames, InputPhasesTest,
    ::testing::Values(
        PhaseCase{
            "pressHoldMoveRelease",
            {{{'d', 0, {10, 10}}}, {}, {{'m', 0, {15, 12}}}, {{'u', 0, {15, 12}}}, {}},
            {"0:Began@10,10+0,0", "0:Stationary@10,10+0,0", "0:Moved@15,12+5,2", "0:Ended@15,12+0,0", ""}},
        PhaseCase{"tapWithinOneFrameSpansTwo",
                  {{{'d', 0, {10, 10}}, {'u', 0, {10, 10}}}, {}, {}},
                  {"0:Began@10,10+0,0", "0:Ended@10,10+0,0", ""}},
        PhaseCase{"pressMoveReleaseWithinOneFrame",
                  {{{'d', 0, {10, 10}}, {'m', 0, {30, 10}}, {'u', 0, {40, 10}}}, {}},
                  {"0:Began@30,10+0,0", "0:Ended@40,10+10,0"}},
        PhaseCase{"movesWithinAFrameAddUp",
                  {{{'d', 0, {0, 0}}}, {{'m', 0, {10, 0}}, {'m', 0, {20, 5}}}},
                  {"0:Began@0,0+0,0", "0:Moved@20,5+20,5"}},
        PhaseCase{"movingBackToTheStartIsStationary",
                  {{{'d', 0, {0, 0}}}, {{'m', 0, {10, 0}}, {'m', 0, {0, 0}}}},
                  {"0:Began@0,0+0,0", "0:Stationary@0,0+0,0"}},
        PhaseCase{"releaseAndPressAgainInOneFrame",
                  {{{'d', 0, {0, 0}}}, {{'u', 0, {0, 0}}, {'d', 0, {50, 50}}}, {}, {}},
                  {"0:Began@0,0+0,0", "0:Ended@0,0+0,0", "0:Began@50,50+0,0", "0:Stationary@50,50+0,0"}},
        PhaseCase{"twoTapsInOneFrameBothArrive",
                  {{{'d', 0, {1, 1}}, {'u', 0, {1, 1}}, {'d', 0, {2, 2}}, {'u', 0, {2, 2}}}, {}, {}, {}, {}},
                  {"0:Began@1,1+0,0", "0:Ended@1,1+0,0", "0:Began@2,2+0,0", "0:Ended@2,2+0,0", ""}},
        PhaseCase{"eventsOfUnknownTouchesAreIgnored", {{{'m', 3, {1, 1}}, {'u', 4, {1, 1}}}}, {""}},
        PhaseCase{"twoFingersAreFollowedApart",
                  {{{'d', 0, {0, 0}}, {'d', 1, {100, 0}}},
                   {{'m', 1, {120, 0}}, {'u', 0, {0, 0}}},
                   {{'u', 1, {120, 0}}},
                   {}},
                  {"0:Began@0,0+0,0 1:Began@100,0+0,0", "0:Ended@0,0+0,0 1:Moved@120,0+20,0",
                   "1:Ended@120,0+0,0", ""}},
        PhaseCase{
            "aHeldFingerWaitsNotForAnotherFingersTap",
            {{{'d', 0, {0, 0}}}, {{'d', 1, {5, 5}}, {'u', 1, {5, 5}}, {'m', 0, {3, 0}}}, {}},
            {"0:Began@0,0+0,0", "0:Moved@3,0+3,0 1:Began@5,5+0,0", "0:Stationary@3,0+0,0 1:Ended@5,5+0,0"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Input, KeysAreDownOnlyInTheFrameAfterTheyWerePressed) {
    Input input;
    input.PushKeyDown(Key::S);
    input.PushKeyDown(Key::Escape);
    EXPECT_FALSE(input.GetKeyDown(Key::S)) << "queued keys wait for the frame";
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::S));
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(input.GetKeyDown(Key::A));
    // A frame without new events clears the press, although no key up was ever queued.
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::S));
}

TEST(Input, KeysAreHeldFromTheFrameTheyGoDownToTheFrameTheyGoUp) {
    Input input;
    input.PushKeyDown(Key::Up);
    input.PushKeyDown(Key::Left);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(Key::Up));
    // Copied into a vector for comparison; the keys are expected in the order they were pressed.
    EXPECT_EQ(std::vector<Key>(input.GetKeysHeld().begin(), input.GetKeysHeld().end()),
              (std::vector<Key>{Key::Up, Key::Left}));
    input.PushKeyUp(Key::Up);
    // Down and up reach the same frame. Unlike a tap, this is not spread over two frames: the
    // press is reported and the key is already no longer held.
    input.PushKeyDown(Key::A);
    input.PushKeyUp(Key::A);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(Key::Up));
    EXPECT_TRUE(input.GetKeyDown(Key::A)) << "a press within one frame is still a press";
    EXPECT_FALSE(input.GetKey(Key::A));
    EXPECT_EQ(std::vector<Key>(input.GetKeysHeld().begin(), input.GetKeysHeld().end()),
              (std::vector<Key>{Key::Left}));
}

TEST(Input, ATouchKeepsTheSourceItBeganWith) {
    Input input;
    input.PushTouchDown(1, {0, 0}, TouchSource::Emulated);
    input.BeginFrame();
    // A move carries no source, so the touch has to remember the one given with its down event.
    input.PushTouchMove(1, {5, 0});
    input.BeginFrame();
    ASSERT_EQ(input.GetTouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).source, TouchSource::Emulated);
    EXPECT_FALSE(input.HasSeenFinger());
    // Without a source argument a touch counts as a real finger. The emulated touch before it must
    // not have set the flag.
    input.PushTouchDown(2, {0, 0});
    input.BeginFrame();
    EXPECT_TRUE(input.HasSeenFinger());
}

// A tap whose down and up arrive before one frame ends a frame later: input stays active until that frame
// is over, so a window run does not idle before answering it.
TEST(Input, IsActiveUntilTheFrameAfterATapEnds) {
    Input input;
    EXPECT_FALSE(input.IsActive());
    input.PushTouchDown(0, {5, 5});
    input.PushTouchUp(0, {5, 5});
    // The frames in turn: the tap begins, the tap ends, nothing is left. The second is active
    // although no event was pushed for it.
    const bool expected[] = {true, true, false};
    for (const bool active : expected) {
        input.BeginFrame();
        EXPECT_EQ(input.IsActive(), active) << Describe(input);
    }
}

} // namespace
} // namespace platform
