/*
 * Pins down what happens when nodes and components are destroyed during hooks, during pointer
 * events or outside a runtime. Destroy marks a node: from then on it gets no Enable, Start or
 * Update, and its remaining hooks run when the marked nodes are flushed, which a runtime does at
 * the end of a frame and a bare tree in FlushDestroyed. The hook tests compare a journal that the
 * probes write in order, while the pointer tests compare the events heard.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/pointer_events.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::Journal;
using testsupport::Probe;

// When the probe on node `who` notes hook `when` (the first time), it destroys the node at `target`.
struct Kill {
    // A probe has one onHook, so a second Kill with the same who would replace the first. The
    // target is a path below the group, or Group for the group itself, and must still be there
    // when the hook fires.
    const char* who;
    const char* when;
    const char* target;
};

struct DestructionCase {
    const char* name;
    std::vector<Kill> kills;
    // What the probes note from the group's activation (outside a frame) to the end of the next frame.
    Journal journal;
    std::vector<std::string> survivors;
};

// GoogleTest finds this through the type's namespace and prints the case's name where it would
// otherwise dump raw bytes.
void PrintTo(const DestructionCase& c, std::ostream* os) {
    *os << c.name;
}

class Destruction : public testing::TestWithParam<DestructionCase> {};

// Group (inactive until the case starts) holds A (with A1 below it), B and C, each with a probe.
TEST_P(Destruction, IsDeferredAndTheMarkedGetOnlyTheirDestructionHooks) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("platform/assets"));
    Journal journal;
    platform::Node& group = runtime->CreateNode("Group");
    group.SetActive(false);
    for (const char* path : {"A", "A/A1", "B", "C"}) {
        const std::string name(path);
        const std::size_t slash = name.rfind('/');
        // A parent must be listed before its child, as it is looked up here. For A/A1 the slash is
        // at 1, giving parent A and child A1. For A there is no slash, and npos + 1 wraps to 0
        // below, so the whole name is kept.
        platform::Node& parent = slash == std::string::npos ? group : *group.Find(name.substr(0, slash));
        parent.CreateChild(name.substr(slash + 1)).AddComponent<Probe>(&journal);
    }
    for (const Kill& kill : GetParam().kills) {
        group.Find(kill.who)->GetComponent<Probe>()->onHook =
            [&group, &runtime, kill, done = false](Probe&, std::string_view hook) mutable {
                if (!done && hook == kill.when) {
                    done = true;
                    // The group's own Find looks below the group, so the group itself has to be
                    // found through the scene.
                    platform::Node* target = std::string_view(kill.target) == "Group"
                                                 ? runtime->GetActiveScene()->Find("Group")
                                                 : group.Find(kill.target);
                    target->Destroy();
                }
            };
    }
    // Drops whatever the set-up noted, so that the journal starts with the activation.
    journal.clear();

    // The Enable hooks run inside this call; Start, Update and the flush follow in the Step.
    group.SetActive(true);
    runtime.Step(1);

    EXPECT_EQ(journal, GetParam().journal);
    std::vector<std::string> survivors;
    // Looked up anew, because the Step may have freed the group and left the reference above
    // dangling.
    if (platform::Node* left = runtime->GetActiveScene()->Find("Group")) {
        left->ForEachDepthFirst([&](platform::Node& n) {
            if (&n != left) {
                survivors.push_back(n.GetPath());
            }
        });
    }
    EXPECT_EQ(survivors, GetParam().survivors);
}

// Every Start comes before the first Update, and in both rounds a node comes before its child and
// its later siblings.
const Journal kStartAndUpdate = {"Start A",  "Start A1",  "Start B",  "Start C",
                                 "Update A", "Update A1", "Update B", "Update C"};

Journal Join(Journal a, const Journal& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Disable goes only to nodes that had been enabled: when A destroys itself in Enable, A gets
// Disable and Destroy, but A1, not yet enabled, gets Destroy alone. A sibling destroyed in Start
// had been enabled, so it gets both hooks but no Start or Update. The flush goes parent first and
// finishes both hooks on one node before the next. A node marked by a Destroy hook, as B is by A,
// still goes in the same frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, Destruction,
    testing::Values(
        DestructionCase{"Nothing",
                        {},
                        Join({"Enable A", "Enable A1", "Enable B", "Enable C"}, kStartAndUpdate),
                        {"Group/A", "Group/A/A1", "Group/B", "Group/C"}},
        DestructionCase{"EnableDestroysALaterSibling",
                        {{"A", "Enable", "C"}},
                        {"Enable A", "Enable A1", "Enable B", "Start A", "Start A1", "Start B", "Update A",
                         "Update A1", "Update B", "Destroy C"},
                        {"Group/A", "Group/A/A1", "Group/B"}},
        DestructionCase{"EnableDestroysItsOwnNode",
                        {{"A", "Enable", "A"}},
                        {"Enable A", "Enable B", "Enable C", "Start B", "Start C", "Update B", "Update C",
                         "Disable A", "Destroy A", "Destroy A1"},
                        {"Group/B", "Group/C"}},
        DestructionCase{"EnableDestroysTheWholeGroup",
                        {{"A", "Enable", "Group"}},
                        {"Enable A", "Disable A", "Destroy A", "Destroy A1", "Destroy B", "Destroy C"},
                        {}},
        DestructionCase{"StartDestroysALaterSibling",
                        {{"A", "Start", "B"}},
                        {"Enable A", "Enable A1", "Enable B", "Enable C", "Start A", "Start A1", "Start C",
                         "Update A", "Update A1", "Update C", "Disable B", "Destroy B"},
                        {"Group/A", "Group/A/A1", "Group/C"}},
        DestructionCase{"UpdateDestroysAnEarlierSibling",
                        {{"C", "Update", "A"}},
                        Join(Join({"Enable A", "Enable A1", "Enable B", "Enable C"}, kStartAndUpdate),
                             {"Disable A", "Destroy A", "Disable A1", "Destroy A1"}),
                        {"Group/B", "Group/C"}},
        DestructionCase{
            "ADestroyHookDestroysAnotherNodeTheSameFrame",
            {{"C", "Update", "A"}, {"A", "Destroy", "B"}},
            Join(Join({"Enable A", "Enable A1", "Enable B", "Enable C"}, kStartAndUpdate),
                 {"Disable A", "Destroy A", "Disable A1", "Destroy A1", "Disable B", "Destroy B"}),
            {"Group/C"}},
        DestructionCase{"DestroyingTwiceRunsTheHooksOnce",
                        {{"A", "Update", "C"}, {"B", "Update", "C"}},
                        Join({"Enable A", "Enable A1", "Enable B", "Enable C"},
                             {"Start A", "Start A1", "Start B", "Start C", "Update A", "Update A1",
                              "Update B", "Disable C", "Destroy C"}),
                        {"Group/A", "Group/A/A1", "Group/B"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Destruction, OutsideARuntimeNothingGoesBeforeTheFlush) {
    Journal journal;
    platform::Node root("Root");
    platform::Node& a = root.CreateChild("A");
    a.AddComponent<Probe>(&journal);
    platform::Node& b = root.CreateChild("B");
    Probe& doomed = b.AddComponent<Probe>(&journal);
    journal.clear();

    // The node is merely marked: without a runtime no frame ends, so its hooks and removal wait
    // until FlushDestroyed is called by hand.
    a.Destroy();
    b.DestroyComponent(doomed);
    EXPECT_EQ(journal, (Journal{"Disable B", "Destroy B"})); // a component's hooks run at once
    EXPECT_EQ(root.GetChildCount(), 2u);
    EXPECT_EQ(b.GetComponent<Probe>(), nullptr);
    // The RectTransform and the destroyed component, which GetComponent no longer finds but which
    // leaves the list at the flush.
    EXPECT_EQ(b.GetComponents().size(), 2u);

    root.FlushDestroyed();
    EXPECT_EQ(journal, (Journal{"Disable B", "Destroy B", "Disable A", "Destroy A"}));
    ASSERT_EQ(root.GetChildCount(), 1u);
    EXPECT_EQ(&root.GetChild(0), &b);
    EXPECT_EQ(b.GetComponents().size(), 1u);
}

struct PointerKillCase {
    const char* name;
    platform::PointerEventType destroyOn;
    // The letters D, U and C of the events heard, in order, with the one that destroys the button
    // included.
    std::string heard;
};

void PrintTo(const PointerKillCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerDestruction : public testing::TestWithParam<PointerKillCase> {};

// A button that destroys its own node in one of its listeners hears nothing after that listener.
TEST_P(PointerDestruction, ADestroyedButtonHearsNothingMoreOfItsPress) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("platform/assets"), {400, 800});
    platform::Node& canvas = runtime->CreateNode("Canvas");
    canvas.AddComponent<platform::Canvas>();
    platform::Node& button = canvas.CreateChild("Button");
    // Anchored to all four corners with no extra size, the button fills the 400 by 800 canvas, so
    // a touch at (200, 400) hits its middle.
    button.GetRectTransform().SetAnchorMin({0, 0});
    button.GetRectTransform().SetAnchorMax({1, 1});
    button.GetRectTransform().SetSizeDelta({0, 0});
    button.AddComponent<platform::Image>();
    auto& events = button.AddComponent<platform::PointerEvents>();
    std::string heard;
    for (auto [type, letter] :
         {std::pair{platform::PointerEventType::Down, 'D'}, std::pair{platform::PointerEventType::Up, 'U'},
          std::pair{platform::PointerEventType::Click, 'C'}}) {
        // Type and letter are captured by value because they last for one round of the loop, while
        // the listener lives on.
        events.AddListener(type, [&heard, &button, type, letter](const platform::PointerEventData&) {
            heard += letter;
            if (type == GetParam().destroyOn) {
                button.Destroy();
            }
        });
    }
    // The second press lands where the button was and must add nothing to what was heard.
    // Destroyed on Down, the button is already gone when the Up arrives; destroyed on Up, it must
    // not get the Click that follows.
    for (int press = 0; press < 2; ++press) { // the up comes a frame after the down
        runtime->GetInput().PushTouchDown(0, {200, 400});
        runtime->GetInput().PushTouchUp(0, {200, 400});
        runtime.Step(2);
        EXPECT_EQ(heard, GetParam().heard);
        EXPECT_EQ(canvas.GetChildCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerDestruction,
                         testing::Values(PointerKillCase{"OnDown", platform::PointerEventType::Down, "D"},
                                         PointerKillCase{"OnUp", platform::PointerEventType::Up, "DU"},
                                         PointerKillCase{"OnClick", platform::PointerEventType::Click,
                                                         "DUC"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
