/*
 * Checks how events travel between the objects of the "Objects" scene and what of their state is
 * saved. A test gives probes filters and answers, sends an event from one of them and compares the
 * shared journal, where a probe writes a "got" line on arrival and a "done" line once its answers
 * have been delivered. The order of those lines is what shows nesting and delivery order. Tests
 * that leave the scene load it again and collect the probes anew.
 */
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/input.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend_rig.hpp"

#include <gtest/gtest.h>
#include <map>

namespace Vantor::Pretend::Testing {
namespace {

// Sets scope and event id and leaves the other fields at their defaults, so the filter names no
// sender.
BaseReceiverEv Listen(EventScope scope, std::string eventId) {
    BaseReceiverEv filter;
    filter.m_type = scope;
    filter.m_eventId = std::move(eventId);
    return filter;
}

class PretendScene : public ::testing::Test {
protected:
    // Load also runs the first frame, so the pretend scene has started before a test body touches
    // a probe.
    PretendScene() { rig.Load("Objects"); }

    // Every probe of the scene by its label, inactive nodes and left-out objects included.
    std::map<std::string, EventProbe*> Probes() {
        std::map<std::string, EventProbe*> probes;
        for (EventProbe* probe : rig.Node("Canvas").GetComponentsInChildren<EventProbe>(true)) {
            // Labels have to be unique in the scene: a second probe with the same label would
            // replace the first in the map.
            probes[probe->m_label] = probe;
        }
        return probes;
    }
    // Filters without a sender pattern catch events without a sender id.
    void Send(std::string_view fromProbe, std::string eventId) {
        // at() throws on an unknown label, whereas the tests' own probes["..."] would insert a
        // null pointer for a misspelt one.
        Probes().at(std::string(fromProbe))->BroadcastEvent(BaseSenderEv(std::move(eventId)));
    }

    PretendRig rig;
};

TEST_F(PretendScene, NamesThatDifferOnlyInCaseAreDuplicatesAndTheLaterObjectsTakeNoPart) {
    // The log search is case-sensitive, so "Dup" and "dup" are counted apart although the
    // controller treats them as one name.
    EXPECT_EQ(rig.CountErrors("ptd object with game object name = Dup already exists"), 1);
    EXPECT_EQ(rig.CountErrors("ptd object with game object name = dup already exists"), 1);
    rig.Step(3);
    auto probes = Probes();
    EXPECT_GT(probes["Dup1"]->m_updates, 0);
    EXPECT_EQ(probes["Dup2"]->m_updates, 0);
    EXPECT_EQ(probes["dup3"]->m_updates, 0);
    // A third spelling still leads to the first object, the one that was kept.
    EXPECT_EQ(rig.Controller().GetObjectById("DUP"), rig.Node("Canvas/Main/Dup").GetComponent<PtdObject>());
}

TEST_F(PretendScene, ComponentsOfPlainChildNodesJoinTheirObjectAndNestedObjectsStayApart) {
    PtdObject& cat = rig.Object("Canvas/Main/Cat");
    const auto& comps = cat.GetComponentSystem().Components();
    // The three are Cat's own parts, Head2's probe among them; Hat sits below the plain node Head
    // but is an object itself, so it is missing here and has Cat as its parent.
    ASSERT_EQ(comps.size(), 3u);
    EXPECT_EQ(comps[1]->GetComponentId(), "1");
    EXPECT_EQ(dynamic_cast<EventProbe*>(comps[2])->m_label, "Cat/Head2");
    EXPECT_EQ(rig.Object("Canvas/Main/Cat/Head/Hat").GetParent(), &cat);
}

TEST_F(PretendScene, EachObjectGetsTheScopeThatRelatesItToTheSender) {
    auto probes = Probes();
    for (const char* label : {"Cat/Head", "Hat", "Shelf", "Asleep"}) {
        // All three scopes are offered at once, so the single "got" line of a listener tells which
        // one the controller chose.
        probes[label]->m_listenEvs = {Listen(EventScope::Internal, "look"),
                                      Listen(EventScope::Sibling, "look"),
                                      Listen(EventScope::Global, "look")};
    }
    Send("Cat/Head2", "look");
    // Head2 belongs to Cat: Cat/Head shares that object and gets Internal, Hat is nested in it and
    // gets Sibling, while Shelf and Asleep are unrelated and get Global.
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"Shelf got look Global", "Shelf done look",
                                                        "Cat/Head got look Internal", "Cat/Head done look",
                                                        "Hat got look Sibling", "Hat done look",
                                                        "Asleep got look Global", "Asleep done look"}));
}

TEST_F(PretendScene, ANestedDeliveryCompletesBeforeTheOuterOneGoesOn) {
    auto probes = Probes();
    probes["Shelf"]->m_listenEvs = {Listen(EventScope::Global, "E1")};
    probes["Shelf"]->m_answers = {BaseSenderEv("E2")};
    probes["Hat"]->m_listenEvs = {Listen(EventScope::Global, "E1"), Listen(EventScope::Global, "E2")};
    Send("Dup1", "E1");
    // Shelf answers E1 with E2 before its own "done", so Hat hears E2 first, although it was also
    // waiting for E1.
    EXPECT_EQ(ProbeJournal(),
              (std::vector<std::string>{"Shelf got E1 Global", "Hat got E2 Global", "Hat done E2",
                                        "Shelf done E1", "Hat got E1 Global", "Hat done E1"}));
}

TEST_F(PretendScene, ComponentsThatAnswerEachOtherStopAtTheNestingLimit) {
    auto probes = Probes();
    probes["Shelf"]->m_listenEvs = {Listen(EventScope::Global, "ping")};
    probes["Shelf"]->m_answers = {BaseSenderEv("pong")};
    probes["Hat"]->m_listenEvs = {Listen(EventScope::Global, "pong")};
    probes["Hat"]->m_answers = {BaseSenderEv("ping")};
    // Asleep listens for "ping" as the scene sets it up; its lines would spoil the count below.
    probes["Asleep"]->m_listenEvs.clear();
    Send("Dup1", "ping");
    EXPECT_EQ(rig.CountErrors("nested deeper than 32"), 1);
    // Ping and pong take turns, one level deeper each time. With a limit of 32 that makes 32
    // accepted deliveries with a "got" and a "done" line each, 64 in all; the refused one writes
    // nothing.
    EXPECT_EQ(ProbeJournal().size(), 2u * PtdGameController::kMaxDeliveryDepth);
    // Later frames must not start the exchange again, so the error total stays the same.
    rig.Step(2);
    EXPECT_EQ(rig.CountErrors(""), 3) << "the two duplicates and the one refusal";
}

// The scene asked for is left once the delivery is over, so what the rest of it changed is saved: here the
// wake the asking probe sends after its request.
TEST_F(PretendScene, ASceneAskedForDuringADeliveryWaitsForItsEndAndKeepsWhatItChanged) {
    auto probes = Probes();
    probes["Shelf"]->m_listenEvs = {Listen(EventScope::Global, "go")};
    probes["Shelf"]->m_leavesFor = "Away";
    probes["Shelf"]->m_answers = {BaseSenderEv("wake")};
    Send("Hat", "go");
    // The wake leaves no line of its own in the journal; its effect shows after the reload below.
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"Shelf got go Global", "Shelf done go"}));
    // The requested scene becomes the active one during this frame.
    rig.Step();
    EXPECT_EQ(rig.Runtime().GetActiveScene()->GetName(), "Away");
    rig.Load("Objects");
    EXPECT_TRUE(Probes()["Cat"]->GetIsActive()) << "the wake sent after the request is in the save";
}

TEST_F(PretendScene, AnInactiveComponentWakesOnItsActivatorAndTheSaveRemembersIt) {
    auto probes = Probes();
    Send("Shelf", "ping");
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"Asleep got ping Global", "Asleep done ping"}))
        << "Cat's probe starts inactive; an object on an inactive node still listens";
    EXPECT_GT(probes["Asleep"]->m_updates, 0) << "and is updated";

    ProbeJournal().clear();
    Send("Shelf", "wake");
    Send("Shelf", "ping");
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"Cat got ping Global", "Cat done ping",
                                                        "Asleep got ping Global", "Asleep done ping"}));
    // Leaving through the controller is what saves the woken state; the next frame carries out the
    // change.
    rig.Controller().ToScene("Away");
    rig.Step();
    rig.Load("Objects");
    EXPECT_TRUE(Probes()["Cat"]->GetIsActive());
}

} // namespace
} // namespace Vantor::Pretend::Testing
