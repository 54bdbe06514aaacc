/*
 * Checks when two delegates count as equal, and which listeners a list calls when it is changed in
 * the middle of an invocation. Each listener appends its own digit to a shared string, so the
 * string shows who was called and in what order. The list cases invoke twice: once with the change
 * happening inside the call, once to see what the change left behind.
 */
#include "ui/delegate.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace Vantor {
namespace {

struct Target {
    void A(int) {}
    void B(int) {}
};

TEST(DelegateTest, EqualWhenTheSameMethodOfTheSameObjectIsCalled) {
    Target one;
    Target two;
    using D = Delegate<int>;
    EXPECT_EQ(D::Bind<&Target::A>(one), D::Bind<&Target::A>(one));
    EXPECT_FALSE(D::Bind<&Target::A>(one) == D::Bind<&Target::B>(one));
    EXPECT_FALSE(D::Bind<&Target::A>(one) == D::Bind<&Target::A>(two));
    int key = 0;
    // The two lambdas have different types, yet the delegates are equal: the key address decides,
    // not the callable.
    EXPECT_EQ(D(&key, [](int) {}), D(&key, [](int) {}));
    EXPECT_FALSE(D(&key, [](int) {}) == D::Bind<&Target::A>(one));
}

struct MutationCase {
    const char* name;
    // Run once by the second delegate during the first invocation; keys[0..2] name the three delegates.
    std::function<void(ListenerList<>&, std::string& calls)> action;
    // Digits expected from the invocation that runs the action, then from the one after it.
    std::string first;
    std::string second;
};

void PrintTo(const MutationCase& c, std::ostream* os) {
    *os << c.name;
}

// Only the addresses matter. The first three belong to the initial delegates, the fourth to the
// one the "add" case brings in.
char keys[4];

// Index 0 writes '1'. The string is captured by reference, so it must outlive each invocation of
// the delegate.
Delegate<> Writer(int index, std::string& calls) {
    return Delegate<>(&keys[index], [&calls, index] { calls += static_cast<char>('1' + index); });
}

class ListenerListTest : public ::testing::TestWithParam<MutationCase> {};

TEST_P(ListenerListTest, ChangesDuringAnInvocationAreSafe) {
    ListenerList<> list;
    std::string calls;
    // Limits the action to the first invocation, so the second shows the plain result of that one
    // change.
    bool acted = false;
    list.Add(Writer(0, calls));
    list.Add(Delegate<>(&keys[1], [&] {
        calls += '2';
        if (!acted) {
            acted = true;
            GetParam().action(list, calls);
        }
    }));
    list.Add(Writer(2, calls));
    list.Invoke();
    EXPECT_EQ(calls, GetParam().first);
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, GetParam().second);
}

// In "removeTwo", 1 has already run and 3 is removed before its turn, giving "12" and then "2". An
// added delegate waits for the next invocation. "removeSelf" can pass an empty callable because
// removal matches by key.
INSTANTIATE_TEST_SUITE_P(
    Mutations, ListenerListTest,
    ::testing::Values(
        MutationCase{"nothing", [](ListenerList<>&, std::string&) {}, "123", "123"},
        MutationCase{"removeSelf",
                     [](ListenerList<>& l, std::string&) { l.Remove(Delegate<>(&keys[1], {})); }, "123",
                     "13"},
        MutationCase{"removeTwo",
                     [](ListenerList<>& l, std::string& calls) {
                         l.Remove(Writer(0, calls));
                         l.Remove(Writer(2, calls));
                     },
                     "12", "2"},
        MutationCase{"clear", [](ListenerList<>& l, std::string&) { l.Clear(); }, "12", ""},
        MutationCase{"add", [](ListenerList<>& l, std::string& calls) { l.Add(Writer(3, calls)); }, "123",
                     "1234"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ListenerListTest, RemoveTakesTheLastEqualDelegate) {
    ListenerList<> list;
    std::string calls;
    list.Add(Writer(0, calls));
    list.Add(Writer(1, calls));
    list.Add(Writer(0, calls));
    // Taking the last match from 1, 2, 1 leaves "12"; taking the first would leave "21".
    list.Remove(Writer(0, calls));
    list.Invoke();
    EXPECT_EQ(calls, "12");
}

} // namespace
} // namespace Vantor
