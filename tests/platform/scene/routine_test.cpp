/*
 * Runs coroutines on the runtime and compares the marks they leave, a step name with a frame
 * number, to pin down when each kind of wait resumes and what ends a routine early. A routine's
 * body runs inside StartRoutine up to its first wait, and Step then carries it on. The fixture
 * shares one runtime, one owning Probe and one list of marks between the routine bodies and the
 * tests, and the frame number is read when a mark is made.
 */
#include "platform/core/node.hpp"
#include "platform/scene/routine.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using testsupport::Probe;

// Records where a routine is ("<step>@<frame>") as it goes.
class RoutineTest : public testing::Test {
protected:
    // The owner is created through the runtime, so runtime must stay declared above it.
    RoutineTest() : owner(runtime->CreateNode("Owner").AddComponent<Probe>()) {}
    void Mark(std::string_view step) {
        marks.push_back(std::string(step) + "@" + std::to_string(runtime->GetFrameCount()));
    }
    // The list is taken by value because a coroutine copies its parameters into its own frame; a
    // reference to the caller's temporary would dangle after the first wait.
    platform::Routine Waits(std::vector<int> kinds) {
        Mark("begin");
        for (int kind : kinds) {
            if (kind == 0) {
                co_await platform::NextFrame{};
            } else if (kind == 1) {
                co_await platform::EndOfFrame{};
            } else {
                // Kind 2 waits 0.5 s and kind 4 waits 1 s. Quarters are exact in binary, so no
                // rounding can push a wait into another frame.
                co_await platform::WaitSeconds{static_cast<float>(kind) * 0.25f};
            }
            // Marked after the wait, so the number is the frame of resumption and not the one in
            // which the wait began.
            Mark(kind == 0 ? "next" : kind == 1 ? "end" : "waited");
        }
    }

    // Loads a scene from its first run, which happens at once even outside a frame.
    platform::Routine LoadsMenu() {
        Mark("begin");
        // An EXPECT is needed here: the ASSERT macros return from the function, and a coroutine
        // body cannot contain a plain return.
        EXPECT_TRUE(runtime->LoadScene("Menu").Ok());
        Mark("asked");
        // The first point where the routine is no longer running, so the scene can be switched and
        // the owner removed here.
        co_await platform::NextFrame{};
        Mark("next");
    }

    testsupport::TestRuntime runtime{testsupport::FixturePath("platform/assets")};
    Probe& owner;
    std::vector<std::string> marks;
};

struct RoutineCase {
    const char* what;
    std::vector<int> waits; // 0 next frame, 1 end of frame, n >= 2: n quarter seconds
    std::vector<std::string> marks;
};

// Names the case in test listings in place of its bytes.
void PrintTo(const RoutineCase& c, std::ostream* os) {
    *os << c.what;
}

// Adds parameters to the same fixture, so the table test and the single tests share the routine
// bodies.
class RoutineTiming : public RoutineTest, public testing::WithParamInterface<RoutineCase> {};

TEST_P(RoutineTiming, ResumesAtTheExpectedFrames) {
    runtime->StartRoutine(owner, Waits(GetParam().waits));
    // Six frames are more than the longest row needs, so a surplus resumption would show up too. A
    // wait of 0.5 s has 0.25 s behind it after frame 1 and is due in frame 2.
    runtime.Step(6, 0.25f);
    EXPECT_EQ(marks, GetParam().marks) << GetParam().what;
}

// An end-of-frame wait reached during a frame ends in that same frame (next@1, end@1), but one
// begun at a frame's end lasts until the end of the next (end@1, end@2).
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineTiming,
    testing::Values(RoutineCase{"next frame", {0, 0}, {"begin@0", "next@1", "next@2"}},
                    RoutineCase{"end of frame then again", {1, 1}, {"begin@0", "end@1", "end@2"}},
                    RoutineCase{"next then end in the same frame", {0, 1}, {"begin@0", "next@1", "end@1"}},
                    RoutineCase{"half a second at 0.25 s frames", {2}, {"begin@0", "waited@2"}},
                    RoutineCase{"one second", {4}, {"begin@0", "waited@4"}}));

TEST_F(RoutineTest, StartedDuringUpdateWaitsAFrameForNextFrame) {
    // Two frames yield a single begin, so the test relies on onUpdate firing once.
    owner.onUpdate = [this](Probe& p) { runtime->StartRoutine(p, Waits({0, 1})); };
    runtime.Step(2);
    EXPECT_EQ(marks, (std::vector<std::string>{"begin@1", "next@2", "end@2"}));
}

TEST_F(RoutineTest, StopsWhenStoppedOrWhenItsOwnersNodeIsDestroyed) {
    platform::RoutineHandle stopped = runtime->StartRoutine(owner, Waits({0, 0, 0}));
    runtime.Step(1);
    EXPECT_TRUE(runtime->IsRoutineRunning(stopped));
    runtime->StopRoutine(stopped);
    EXPECT_FALSE(runtime->IsRoutineRunning(stopped));
    // Two waits are still left when the routine is stopped; these frames prove that neither
    // resumes.
    runtime.Step(2);
    EXPECT_EQ(marks, (std::vector<std::string>{"begin@0", "next@1"}));

    marks.clear();
    platform::RoutineHandle owned = runtime->StartRoutine(owner, Waits({0, 0, 0}));
    runtime.Step(1);
    // Called between frames, the destruction takes effect at the end of the next one. The clock
    // stands at 4, so the routine still resumes in frame 5, and its third wait, due in frame 6,
    // never ends. The owner reference must not be used after that.
    owner.GetNode().Destroy();
    runtime.Step(3);
    EXPECT_FALSE(runtime->IsRoutineRunning(owned));
    EXPECT_EQ(marks, (std::vector<std::string>{"begin@3", "next@4", "next@5"}))
        << "destruction waits for the frame's end";
}

TEST_F(RoutineTest, ARoutineThatNeverWaitsEndsAtOnce) {
    // With an empty list the loop is skipped and the body finishes inside StartRoutine, so the
    // handle is already dead when it is returned.
    const platform::RoutineHandle handle = runtime->StartRoutine(owner, Waits({}));
    EXPECT_EQ(marks, (std::vector<std::string>{"begin@0"}));
    EXPECT_FALSE(runtime->IsRoutineRunning(handle));
}

// The load takes the routine's owner away with the old scene; it must wait until the routine has stopped
// running, not free the routine in the middle of its own body.
TEST_F(RoutineTest, ASceneLoadedByARoutineOutsideAFrameSwitchesOnceTheRoutineWaits) {
    testsupport::Journal journal;
    testsupport::RegisterProbe(runtime->GetRegistry(), journal);
    const platform::RoutineHandle handle = runtime->StartRoutine(owner, LoadsMenu());
    EXPECT_EQ(marks, (std::vector<std::string>{"begin@0", "asked@0"}));
    // No frame has run yet: the switch happened before StartRoutine returned.
    EXPECT_EQ(runtime->GetActiveScene()->GetName(), "Menu");
    EXPECT_FALSE(runtime->IsRoutineRunning(handle));
    // Gives a surviving routine the chance to add its "next" mark.
    runtime.Step(2);
    EXPECT_EQ(marks, (std::vector<std::string>{"begin@0", "asked@0"}));
}

} // namespace
