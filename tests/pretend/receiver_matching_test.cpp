/*
 * Checks how a receiver's filter decides whether an arriving event is meant for it, and when a
 * sent event counts as sendable and how it prints. Each table row holds a filter, an arrival and
 * the expected answer; the parameterised test copies the row into a BaseReceiverEv and calls
 * Matches. Scope, event id and sender id all have to agree, with the exceptions shown for Internal
 * events and for the call that ignores the scope.
 */
#include "pretend/core/events/base_receiver_ev.hpp"

#include <gtest/gtest.h>

namespace Vantor::Pretend {
namespace {

// The rows are written as positional initialisers, so the field order matters: five fields for the
// filter, three for the arrival, then the answer. Several neighbours share a type, and swapping
// two of them would still compile.
struct MatchCase {
    EventScope filterScope;
    const char* eventPattern;
    ComparisonType eventType;
    const char* senderPattern;
    ComparisonType senderType;
    EventScope arrivedWith;
    const char* senderId;
    const char* eventId;
    bool matches;
};

class ReceiverMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ReceiverMatching, ComparesIdsUnderTheScopeRule) {
    const MatchCase& c = GetParam();
    BaseReceiverEv filter;
    filter.m_type = c.filterScope;
    filter.m_eventId = c.eventPattern;
    filter.m_compareEvType = c.eventType;
    filter.m_senderId = c.senderPattern;
    filter.m_compareSenderType = c.senderType;
    // The arrival gives the sender id before the event id, the reverse of the filter's half of the
    // row.
    EXPECT_EQ(filter.Matches(BaseSenderEv(c.senderId, c.eventId), c.arrivedWith), c.matches);
}

using enum EventScope;
using enum ComparisonType;

// Rows about the event id or the scope use an empty sender pattern with an empty sender id, so the
// sender check passes and cannot hide the result. In the last row "Bin" passes because it starts
// with "B".
INSTANTIATE_TEST_SUITE_P(
    Table, ReceiverMatching,
    ::testing::Values(
        // Match ignores letter case but not length.
        MatchCase{Global, "tree_tap", Match, "Tree", Match, Global, "TREE", "Tree_Tap", true},
        MatchCase{Global, "tree_tap", Match, "Tree", Match, Global, "Tree", "tree_tap2", false},
        // Contain, StartsWith and EndsWith are ordinal and case-sensitive.
        MatchCase{Global, "tap", Contain, "", Match, Global, "", "tree_tap_x", true},
        MatchCase{Global, "TAP", Contain, "", Match, Global, "", "tree_tap", false},
        MatchCase{Sibling, "sky_", StartsWith, "Weather", Match, Sibling, "Weather", "sky_2", true},
        MatchCase{Sibling, "sky_", StartsWith, "Weather", Match, Sibling, "Weather", "Sky_2", false},
        MatchCase{Global, "_go", EndsWith, "", Match, Global, "", "party_go", true},
        MatchCase{Global, "_go", EndsWith, "", Match, Global, "", "party_go_", false},
        // NotEqual is the negation of Match.
        MatchCase{Global, "tab_stamps", NotEqual, "", Match, Global, "", "tab_treats", true},
        MatchCase{Global, "tab_stamps", NotEqual, "", Match, Global, "", "TAB_STAMPS", false},
        // An unknown comparison never matches.
        MatchCase{Global, "x", static_cast<ComparisonType>(9), "", Match, Global, "", "x", false},
        // A filter catches exactly one scope.
        MatchCase{Global, "ping", Match, "", Match, Sibling, "", "ping", false},
        MatchCase{Sibling, "ping", Match, "", Match, Internal, "", "ping", false},
        MatchCase{Internal, "ping", Match, "", Match, Global, "", "ping", false},
        // Internal ignores the sender id; the other scopes compare it.
        MatchCase{Internal, "ping", Match, "Bin", Match, Internal, "Cat", "ping", true},
        MatchCase{Global, "ping", Match, "Bin", Match, Global, "Cat", "ping", false},
        MatchCase{Sibling, "ping", Match, "B", StartsWith, Sibling, "Bin", "ping", true}));

// With the third argument true, Global against Internal and "nobody" against "Cat" both differ,
// yet the equal event id is enough.
TEST(ReceiverMatching, IgnoringTheScopeComparesTheEventIdOnly) {
    BaseReceiverEv filter;
    filter.m_type = EventScope::Global;
    filter.m_eventId = "ping";
    filter.m_senderId = "nobody";
    EXPECT_TRUE(filter.Matches(BaseSenderEv("Cat", "ping"), EventScope::Internal, true));
}

TEST(SenderEvent, IsSendableWithEitherIdAndPrintsTheEventIdFirst) {
    EXPECT_FALSE(BaseSenderEv().IsSendable());
    EXPECT_TRUE(BaseSenderEv("ping").IsSendable());
    // The empty event id leaves the sender id as the only reason for this event to be sendable.
    EXPECT_TRUE(BaseSenderEv("Cat", "").IsSendable());
    EXPECT_EQ(BaseSenderEv("Cat", "ping").ToString(), "Event ID = ping, Sender ID = Cat");
}

} // namespace
} // namespace Vantor::Pretend
