/*
 * Pins down the order in which the runtime calls component hooks when scenes load, nodes are
 * destroyed or activated, and the game pauses. Probes from scene files and those added by hand
 * write to one journal, as does a scene-loaded listener, so a single list shows how all these
 * events interleave. Tests usually clear the journal after the setup and then compare it exactly,
 * which makes a surplus or repeated hook fail as surely as a missing one. The listener tests use
 * their own runtime and count calls instead.
 */
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

namespace {

using testing::ElementsAre;
using testsupport::Journal;
using testsupport::Probe;

class RuntimeLifecycle : public testing::Test {
protected:
    RuntimeLifecycle() {
        // Play's nodes carry Probes, so the type must be known before a test loads that scene.
        testsupport::RegisterProbe(runtime->GetRegistry(), journal);
        runtime->AddSceneLoadedListener(
            [this](int index) { journal.push_back("Loaded " + std::to_string(index)); });
    }
    // Components added by hand do not go through the registry and have to be given the journal
    // here.
    Probe& AddProbe(platform::Node& node) { return node.AddComponent<Probe>(&journal); }

    testsupport::TestRuntime runtime{testsupport::FixturePath("platform/assets")};
    Journal journal;
};

TEST_F(RuntimeLifecycle, LoadOutsideAFrameCreatesNotifiesThenStartsInTheFirstFrame) {
    // Outside a frame the load completes within this call. Each component is created and enabled
    // before the next one, and the listeners hear of it last.
    ASSERT_TRUE(runtime->LoadScene("Play").Ok());
    EXPECT_THAT(journal,
                ElementsAre("Create Board", "Enable Board", "Create Piece", "Enable Piece", "Loaded 1"));
    journal.clear();
    runtime.Step(1);
    // All pending starts run before the first update, so a Start can count on no sibling having
    // been updated yet.
    EXPECT_THAT(journal, ElementsAre("Start Board", "Start Piece", "Update Board", "Update Piece"));
    EXPECT_EQ(runtime->GetActiveScene()->GetName(), "Play");
    EXPECT_EQ(runtime->GetActiveScene()->GetBuildIndex(), 1);
}

TEST_F(RuntimeLifecycle, LoadDuringAFrameSwitchesAtItsEndAndKeptAliveNodesStay) {
    platform::Node& keeper = runtime->CreateNode("Keeper");
    AddProbe(keeper);
    runtime->KeepAlive(keeper);
    ASSERT_TRUE(runtime->LoadScene("Play").Ok());
    // Gets the Start hooks out of the way, leaving a plain frame to compare with.
    runtime.Step(1);
    journal.clear();

    // This reference is good only until the end of the next frame, when the old scene is
    // destroyed.
    auto& board = *runtime->GetActiveScene()->Find("Board")->GetComponent<Probe>();
    board.onUpdate = [this](Probe&) {
        // Within a frame the call merely accepts the request: Piece is still updated, and the old
        // scene goes after that. The ASSERT leaves the lambda, not the test.
        ASSERT_TRUE(runtime->LoadScene("Play").Ok());
        journal.push_back("Requested");
    };
    runtime.Step(1);
    EXPECT_THAT(journal,
                ElementsAre("Update Keeper", "Update Board", "Requested", "Update Piece", "Disable Board",
                            "Destroy Board", "Disable Piece", "Destroy Piece", "Create Board", "Enable Board",
                            "Create Piece", "Enable Piece", "Loaded 1"));
    journal.clear();
    runtime.Step(1);
    // Keeper was started earlier and gets no second Start. It is updated first because kept-alive
    // nodes come before those of the scene.
    EXPECT_THAT(journal,
                ElementsAre("Start Board", "Start Piece", "Update Keeper", "Update Board", "Update Piece"));
    // A kept-alive top node reports no parent; the persistent root shows up through GetSceneRoot.
    EXPECT_EQ(keeper.GetParent(), nullptr);
    EXPECT_EQ(keeper.GetSceneRoot(), &runtime->GetPersistentRoot());
}

TEST_F(RuntimeLifecycle, UnknownOrBrokenSceneIsRefusedAndTheCurrentOneRuns) {
    ASSERT_TRUE(runtime->LoadScene("Play").Ok());
    journal.clear();
    // The failure is both returned and logged, and the empty journal shows that the current scene
    // was not touched.
    const platform::Result<void> unknown = runtime->LoadScene("Nowhere");
    ASSERT_FALSE(unknown.Ok());
    EXPECT_THAT(unknown.ErrorMessage(), testing::HasSubstr("Nowhere"));
    EXPECT_TRUE(runtime->GetLog().HasErrors());
    EXPECT_EQ(runtime->GetActiveScene()->GetName(), "Play");
    EXPECT_TRUE(journal.empty());
}

TEST_F(RuntimeLifecycle, NodeDestroyedDuringUpdateIsGoneAfterTheFrameWithHooksOnce) {
    platform::Node& parent = runtime->CreateNode("Parent");
    AddProbe(parent);
    platform::Node& child = parent.CreateChild("Child");
    AddProbe(child);
    platform::Node& other = runtime->CreateNode("Other");
    Probe& killer = AddProbe(other);
    runtime.Step(1);
    journal.clear();

    // Child is doomed twice, by itself and with its parent, and Parent is destroyed twice, yet
    // each gets its hooks once. The lambda holds references to both nodes, so the later step
    // depends on onUpdate not firing again.
    killer.onUpdate = [&](Probe&) {
        child.Destroy();
        parent.Destroy();
        parent.Destroy();
        // Destroyed nodes can still be found until the frame ends.
        EXPECT_EQ(runtime->GetActiveScene()->Find("Parent/Child"), &child);
    };
    runtime.Step(1);
    EXPECT_THAT(journal, ElementsAre("Update Parent", "Update Child", "Update Other", "Disable Child",
                                     "Destroy Child", "Disable Parent", "Destroy Parent"));
    EXPECT_EQ(runtime->GetActiveScene()->Find("Parent"), nullptr);
    journal.clear();
    runtime.Step(1);
    EXPECT_THAT(journal, ElementsAre("Update Other"));
}

TEST_F(RuntimeLifecycle, StartWaitsForActivationAndComponentsAddedDuringAFrameStartNextFrame) {
    platform::Node& sleeper = runtime->CreateNode("Sleeper");
    // Deactivated before the Probe is added, so the Probe is created but neither enabled nor
    // started.
    sleeper.SetActive(false);
    AddProbe(sleeper);
    platform::Node& spawner = runtime->CreateNode("Spawner");
    // The new Probe is created and enabled on the spot, but the starts of this frame are over, so
    // its Start and first Update come in the next.
    AddProbe(spawner).onUpdate = [&](Probe&) { AddProbe(runtime->CreateNode("Late")); };
    runtime.Step(1);
    EXPECT_THAT(journal, ElementsAre("Create Sleeper", "Create Spawner", "Enable Spawner", "Start Spawner",
                                     "Update Spawner", "Create Late", "Enable Late"));
    journal.clear();
    // Enable is called by the activation; Start waits for the next step.
    sleeper.SetActive(true);
    runtime.Step(1);
    EXPECT_THAT(journal, ElementsAre("Enable Sleeper", "Start Sleeper", "Start Late", "Update Sleeper",
                                     "Update Spawner", "Update Late"));
}

TEST_F(RuntimeLifecycle, PauseReachesEveryComponentKeptAliveFirst) {
    platform::Node& scene = runtime->CreateNode("InScene");
    AddProbe(scene);
    platform::Node& hidden = scene.CreateChild("Hidden");
    hidden.SetActive(false);
    AddProbe(hidden);
    // Made last yet first in the expected list, because the kept-alive nodes are visited before
    // the scene.
    platform::Node& keeper = runtime->CreateNode("Keeper");
    AddProbe(keeper);
    runtime->KeepAlive(keeper);
    journal.clear();
    // Inactive components are told as well, and so are components that have not started, since no
    // frame has run.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_THAT(journal, ElementsAre("Pause on Keeper", "Pause on InScene", "Pause on Hidden",
                                     "Pause off Keeper", "Pause off InScene", "Pause off Hidden"));
    EXPECT_FALSE(runtime->IsPaused());
}

TEST_F(RuntimeLifecycle, PausingFromAnUpdateLeavesTheRestOfTheFrameAsItWas) {
    platform::Node& hidden = runtime->CreateNode("Hidden");
    hidden.SetActive(false);
    AddProbe(hidden);
    // The pause hooks run inside this call, between the updates of A and B, and B still gets its
    // update in the same frame.
    AddProbe(runtime->CreateNode("A")).onUpdate = [this](Probe&) { runtime->SetPaused(true); };
    AddProbe(runtime->CreateNode("B"));
    runtime.Step(1);
    EXPECT_THAT(journal, ElementsAre("Create Hidden", "Create A", "Enable A", "Create B", "Enable B",
                                     "Start A", "Start B", "Update A", "Pause on Hidden", "Pause on A",
                                     "Pause on B", "Update B"));
}

// Three scene-loaded listeners 0, 1, 2; during the first load listener `actor` removes `removes` and, when
// asked, adds a listener 3.
struct ListenerCase {
    const char* what;
    int actor;
    std::vector<int> removes;
    bool adds;
    std::vector<int> firstLoad;
    std::vector<int> secondLoad;
};

void PrintTo(const ListenerCase& c, std::ostream* os) {
    *os << c.what;
}

class SceneLoadedListeners : public testing::TestWithParam<ListenerCase> {};

TEST_P(SceneLoadedListeners, ChangesDuringTheNotificationAreSafe) {
    const ListenerCase& c = GetParam();
    testsupport::TestRuntime runtime(testsupport::FixturePath("platform/assets"));
    testsupport::Journal journal;
    // Play cannot be built without this registration; the journal itself is not compared here.
    testsupport::RegisterProbe(runtime->GetRegistry(), journal);
    // Turns a listener's number into the handle needed to remove it. It is complete before the
    // first load can call anyone.
    std::vector<int> ids;
    std::vector<int> calls;
    bool acted = false;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(runtime->AddSceneLoadedListener([&, i](int) {
            calls.push_back(i);
            // The exchange is evaluated for the actor alone, so the others cannot use up its turn,
            // and on the second load the actor does nothing more.
            if (i != c.actor || std::exchange(acted, true)) {
                return;
            }
            // In the row "remove self" the closure goes on reading its captures after its own
            // removal, so the runtime must keep a removed function alive until the call returns.
            for (int r : c.removes) {
                runtime->RemoveSceneLoadedListener(ids[static_cast<std::size_t>(r)]);
            }
            if (c.adds) {
                runtime->AddSceneLoadedListener([&](int) { calls.push_back(3); });
            }
        }));
    }
    // No frame is needed: the listeners are called within LoadScene.
    ASSERT_TRUE(runtime->LoadScene("Play").Ok());
    EXPECT_EQ(calls, c.firstLoad);
    calls.clear();
    ASSERT_TRUE(runtime->LoadScene("Play").Ok());
    EXPECT_EQ(calls, c.secondLoad);
}

// A removal counts at once, even for a listener not yet reached: with actor 0 removing 2, the
// first load calls 0 and 1. An addition counts from the next load, so 3 is missing from the first
// list even though the last listener adds it.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneLoadedListeners,
    testing::Values(ListenerCase{"remove self", 1, {1}, false, {0, 1, 2}, {0, 2}},
                    ListenerCase{"remove a later one", 0, {2}, false, {0, 1}, {0, 1}},
                    ListenerCase{"remove two", 0, {1, 2}, false, {0}, {0}},
                    ListenerCase{"add during the notification", 2, {}, true, {0, 1, 2}, {0, 1, 2, 3}}));

TEST_F(RuntimeLifecycle, BuildListGivesIndices) {
    EXPECT_EQ(runtime->GetBuildIndex("Menu"), 0);
    EXPECT_EQ(runtime->GetBuildIndex("Play"), 1);
    // A name that is not in the build list gives -1 and not an error.
    EXPECT_EQ(runtime->GetBuildIndex("Missing"), -1);
}

} // namespace
