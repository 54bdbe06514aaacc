/*
 * Checks what happens when a listener adds or removes listeners, or dispatches again, while a
 * dispatch is running. Three click listeners write their digits into a string, and the second one
 * also runs the case's action. Each case gives the string expected from that first dispatch and
 * from a second one after it, so both the immediate and the lasting effect of the change are seen.
 */
#include "platform/core/node.hpp"
#include "platform/ui/pointer_events.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

struct MutationCase {
    const char* name;
    // Run once by the second listener during the first dispatch; ids[0..2] are the three listeners.
    std::function<void(PointerEvents&, const std::vector<ListenerId>&, std::string& calls)> action;
    std::string firstDispatch;
    std::string secondDispatch;
};

// Names the case in test listings in place of its bytes.
void PrintTo(const MutationCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerDispatchTest : public ::testing::TestWithParam<MutationCase> {};

TEST_P(PointerDispatchTest, ChangesDuringADispatchAreSafe) {
    const MutationCase& c = GetParam();
    Node node("Button");
    auto& events = node.AddComponent<PointerEvents>();
    std::string calls;
    std::vector<ListenerId> ids;
    // Limits the action to the first dispatch. In the nested case a repeat would turn the second
    // result from 12 into 12D.
    bool acted = false;
    ids.push_back(
        events.AddListener(PointerEventType::Click, [&](const PointerEventData&) { calls += '1'; }));
    // Captures ids by reference: the third id is added after this listener, but is there by the
    // time the action runs.
    ids.push_back(events.AddListener(PointerEventType::Click, [&](const PointerEventData&) {
        calls += '2';
        if (!acted) {
            acted = true;
            c.action(events, ids, calls);
        }
    }));
    ids.push_back(
        events.AddListener(PointerEventType::Click, [&](const PointerEventData&) { calls += '3'; }));
    events.AddListener(PointerEventType::Down, [&](const PointerEventData&) { calls += 'D'; });

    events.Dispatch(PointerEventType::Click, {});
    EXPECT_EQ(calls, c.firstDispatch);
    calls.clear();
    events.Dispatch(PointerEventType::Click, {});
    EXPECT_EQ(calls, c.secondDispatch);
}

INSTANTIATE_TEST_SUITE_P(
    Mutations, PointerDispatchTest,
    ::testing::Values(
        MutationCase{"nothing", [](PointerEvents&, const std::vector<ListenerId>&, std::string&) {}, "123",
                     "123"},
        MutationCase{"removeSelf",
                     [](PointerEvents& e, const std::vector<ListenerId>& ids, std::string&) {
                         // The listener removes itself while its own function is running, so that
                         // function must stay alive until it returns.
                         e.RemoveListener(ids[1]);
                     },
                     "123", "13"},
        MutationCase{"removeALaterOne",
                     [](PointerEvents& e, const std::vector<ListenerId>& ids, std::string&) {
                         // Removal counts at once for a listener not yet reached: 3 is already
                         // missing from the first dispatch.
                         e.RemoveListener(ids[2]);
                     },
                     "12", "12"},
        MutationCase{"removeAnEarlierOne",
                     [](PointerEvents& e, const std::vector<ListenerId>& ids, std::string&) {
                         // Listener 1 has already run, so the first dispatch shows no change and
                         // only the second lacks its digit.
                         e.RemoveListener(ids[0]);
                     },
                     "123", "23"},
        MutationCase{"removeTwo",
                     [](PointerEvents& e, const std::vector<ListenerId>& ids, std::string&) {
                         e.RemoveListener(ids[0]);
                         e.RemoveListener(ids[2]);
                     },
                     "12", "2"},
        MutationCase{"removeTheSameTwice",
                     [](PointerEvents& e, const std::vector<ListenerId>& ids, std::string&) {
                         e.RemoveListener(ids[2]);
                         // Removing an id that is already gone has no effect.
                         e.RemoveListener(ids[2]);
                     },
                     "12", "12"},
        MutationCase{"addDuringDispatch",
                     [](PointerEvents& e, const std::vector<ListenerId>&, std::string& calls) {
                         // An added listener waits for the next dispatch, so 4 appears only in the
                         // second string. It captures the test's own string by reference, which
                         // outlives this action.
                         e.AddListener(PointerEventType::Click,
                                       [&calls](const PointerEventData&) { calls += '4'; });
                     },
                     "123", "1234"},
        MutationCase{"removeSelfAndAdd",
                     [](PointerEvents& e, const std::vector<ListenerId>& ids, std::string& calls) {
                         e.RemoveListener(ids[1]);
                         e.AddListener(PointerEventType::Click,
                                       [&calls](const PointerEventData&) { calls += '4'; });
                     },
                     "123", "134"},
        MutationCase{"nestedDispatchOfAnotherType",
                     [](PointerEvents& e, const std::vector<ListenerId>& ids, std::string&) {
                         e.RemoveListener(ids[2]);
                         // The inner dispatch ends while the outer one is still going; listener 3,
                         // removed just before, must stay skipped when the outer one goes on.
                         e.Dispatch(PointerEventType::Down, {});
                     },
                     "12D", "12"}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace platform
