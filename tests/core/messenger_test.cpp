/*
 * Checks which observers a messenger reaches, and in what order, when the set of observers changes
 * in the middle of a broadcast. Each listener writes its name and the received value to a journal
 * owned by the test, and a hook on the first listener makes the change while the broadcast is
 * still running. A second broadcast then shows what lasted. A separate test covers double
 * registration, repeated removal and observers of several message types.
 */
#include "core/messenger.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Generic {
namespace {

struct Ping {
    int value;
};
struct Pong {};

using Journal = std::vector<std::string>;

// Writes entries such as "a1", name then value. It holds the journal by reference, so the journal
// has to outlive it.
class Listener final : public IObserver<Ping> {
public:
    Listener(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(journal) {}
    void ReceiveMessage(const Ping& ev) override {
        // Written before the hook runs, so "a1" is in the journal even when the hook removes this
        // very listener.
        m_journal.push_back(m_name + std::to_string(ev.value));
        // Calling an empty std::function throws, and most listeners here have no hook.
        if (m_onReceive) {
            m_onReceive();
        }
    }
    std::function<void()> m_onReceive;

private:
    std::string m_name;
    Journal& m_journal;
};

// Observes two message types through two overloads; a single AddObserver call is expected to sign
// it up for both.
class BothListener final : public IObserver<Ping>, public IObserver<Pong> {
public:
    void ReceiveMessage(const Ping&) override { ++pings; }
    void ReceiveMessage(const Pong&) override { ++pongs; }
    int pings = 0;
    int pongs = 0;
};

struct ChangeCase {
    const char* name;
    // What listener "a" does to the messenger while receiving the first broadcast.
    std::function<void(CMessenger&, Listener& a, Listener& b, Listener& c, Listener& extra)> change;
    // The journals expected from the broadcast in which the change happens and from the one after
    // it.
    Journal first, second;
};

class MessengerChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(MessengerChangeTest, ChangesDuringABroadcastTakeEffectSafely) {
    const ChangeCase& c = GetParam();
    Journal journal;
    CMessenger messenger;
    // The extra listener is not added below; only the AddDuring case signs it up.
    Listener a("a", journal), b("b", journal), cc("c", journal), extra("x", journal);
    for (Listener* l : {&a, &b, &cc}) {
        messenger.AddObserver(*l);
    }
    // Limits the change to the first broadcast, so the second one shows its lasting effect and not
    // a repeat of it.
    bool changed = false;
    a.m_onReceive = [&] {
        if (!changed) {
            changed = true;
            c.change(messenger, a, b, cc, extra);
        }
    };
    messenger.BroadcastMessage(Ping{1});
    EXPECT_EQ(journal, c.first);
    journal.clear();
    messenger.BroadcastMessage(Ping{2});
    EXPECT_EQ(journal, c.second);
}

// A removal counts at once: listeners not yet reached are skipped in the running broadcast. An
// addition waits: x is absent from the first journal and comes last in the second, as "x2".
INSTANTIATE_TEST_SUITE_P(
    Dispatch, MessengerChangeTest,
    ::testing::Values(
        ChangeCase{"RemoveSelf",
                   [](CMessenger& m, Listener& a, Listener&, Listener&, Listener&) { m.RemoveObserver(a); },
                   {"a1", "b1", "c1"},
                   {"b2", "c2"}},
        ChangeCase{"RemoveAnother",
                   [](CMessenger& m, Listener&, Listener& b, Listener&, Listener&) { m.RemoveObserver(b); },
                   {"a1", "c1"},
                   {"a2", "c2"}},
        ChangeCase{"RemoveTwo",
                   [](CMessenger& m, Listener&, Listener& b, Listener& c, Listener&) {
                       // Both listeners still waiting for their turn go away together, so the
                       // broadcast has to end cleanly after "a1".
                       m.RemoveObserver(b);
                       m.RemoveObserver(c);
                   },
                   {"a1"},
                   {"a2"}},
        ChangeCase{"AddDuring",
                   [](CMessenger& m, Listener&, Listener&, Listener&, Listener& x) { m.AddObserver(x); },
                   {"a1", "b1", "c1"},
                   {"a2", "b2", "c2", "x2"}},
        ChangeCase{"ClearDuring",
                   [](CMessenger& m, Listener&, Listener&, Listener&, Listener&) { m.Clear(); },
                   {"a1"},
                   {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MessengerTest, SetSemanticsAndTypeFiltering) {
    Journal journal;
    CMessenger messenger;
    messenger.BroadcastMessage(Ping{0}); // nobody listens

    Listener a("a", journal);
    BothListener both;
    messenger.AddObserver(a);
    // Adding twice has no further effect: the next Ping gives one "a1", and one removal is enough
    // to silence the listener.
    messenger.AddObserver(a);
    messenger.AddObserver(both);
    messenger.BroadcastMessage(Ping{1});
    messenger.BroadcastMessage(Pong{});
    messenger.BroadcastMessage(42); // nobody observes ints
    EXPECT_EQ(journal, Journal{"a1"});
    EXPECT_EQ(both.pings, 1);
    EXPECT_EQ(both.pongs, 1);

    EXPECT_TRUE(messenger.RemoveObserver(a));
    // The return value tells whether anything was removed, so a repeated call gives false.
    EXPECT_FALSE(messenger.RemoveObserver(a));
    messenger.BroadcastMessage(Ping{2});
    EXPECT_EQ(journal, Journal{"a1"});
    EXPECT_EQ(both.pings, 2);
}

} // namespace
} // namespace Vantor::Generic
