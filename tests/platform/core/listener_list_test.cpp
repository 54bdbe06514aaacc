/*
 * Checks what a ListenerList does when listeners add, remove, clear, call again or destroy the
 * list while it is calling them. Writers append their digit to Lists::heard, so the order and
 * number of calls read as a string. The parameterized test registers listeners 1, 2 and 3, lets 2
 * make the change of the case, and compares what the first call and a second one wrote. The last
 * test covers finding listeners by key and by target.
 */
#include "platform/core/listener_list.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

using Calls = ListenerList<std::function<void()>>;

struct Lists {
    // Held by pointer so that a case can destroy the list in the middle of a call and the test can
    // tell from the null pointer.
    std::unique_ptr<Calls> list = std::make_unique<Calls>();
    std::vector<ListenerId> ids; // of listeners 1, 2 and 3
    std::string heard;
    bool threeDestroysTheList = false;
};

// Listener n writes its digit; keys[n] names it.
char keys[5];

// Only the addresses of the array's elements matter, as distinct identities; n must stay within 0
// to 4.
ListenerKey KeyOf(int n) {
    return {&keys[n], nullptr};
}

// The closure keeps a reference to l, so the Lists must outlive every listener made here.
std::function<void()> Writer(Lists& l, char digit) {
    return [&l, digit] { l.heard += digit; };
}

struct ChangeCase {
    const char* name;
    // What listener 2 does during the first call.
    std::function<void(Lists&)> change;
    std::string first;
    std::string second;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ListenerListChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(ListenerListChange, IsSafeDuringACall) {
    Lists l;
    // Limits the change to the first time listener 2 runs. Without it the nested cases would call
    // themselves without end.
    bool changed = false;
    l.ids.push_back(l.list->Add(Writer(l, '1'), KeyOf(1)));
    l.ids.push_back(l.list->Add(
        [&] {
            l.heard += '2';
            if (!changed) {
                changed = true;
                GetParam().change(l);
            }
        },
        KeyOf(2)));
    l.ids.push_back(l.list->Add(
        [&l] {
            l.heard += '3';
            if (l.threeDestroysTheList) {
                l.list.reset();
            }
        },
        KeyOf(3)));

    l.list->Invoke();
    EXPECT_EQ(l.heard, GetParam().first);
    l.heard.clear();
    // The cases that destroy the list expect an empty second string, which heard already is after
    // the clear.
    if (l.list != nullptr) {
        l.list->Invoke();
    }
    EXPECT_EQ(l.heard, GetParam().second);
}

// A listener added during a call waits for the next one, so Add gives 123 and then 1234. A nested
// call runs in full before the outer one goes on: NestedCall writes 12, then 123, then the outer
// 3, which makes 121233.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListenerListChange,
    testing::Values(ChangeCase{"Nothing", [](Lists&) {}, "123", "123"},
                    ChangeCase{"RemoveSelf", [](Lists& l) { l.list->Remove(l.ids[1]); }, "123", "13"},
                    ChangeCase{"RemoveALaterOne", [](Lists& l) { l.list->Remove(l.ids[2]); }, "12", "12"},
                    ChangeCase{"RemoveAnEarlierOne", [](Lists& l) { l.list->Remove(l.ids[0]); }, "123", "23"},
                    ChangeCase{"RemoveTwo",
                               [](Lists& l) {
                                   // Listener 1 has already written, so its removal shows only in
                                   // the second call, while that of 3 takes effect at once.
                                   l.list->Remove(l.ids[0]);
                                   l.list->Remove(KeyOf(3));
                               },
                               "12", "2"},
                    ChangeCase{"RemoveTwice",
                               [](Lists& l) {
                                   EXPECT_TRUE(l.list->Remove(l.ids[2]));
                                   EXPECT_FALSE(l.list->Remove(l.ids[2]));
                               },
                               "12", "12"},
                    ChangeCase{"Add", [](Lists& l) { l.list->Add(Writer(l, '4')); }, "123", "1234"},
                    ChangeCase{"AddThenRemoveIt",
                               [](Lists& l) { l.list->Remove(l.list->Add(Writer(l, '4'))); }, "123", "123"},
                    ChangeCase{"AddOnceMovesAnEarlierOneToTheEnd",
                               [](Lists& l) { l.list->AddOnce(Writer(l, '1'), KeyOf(1)); }, "123", "231"},
                    ChangeCase{"Clear",
                               [](Lists& l) {
                                   l.list->Add(Writer(l, '4'));
                                   l.list->Clear();
                               },
                               "12", ""},
                    ChangeCase{"NestedCall", [](Lists& l) { l.list->Invoke(); }, "121233", "123"},
                    ChangeCase{"NestedCallAfterARemoval",
                               [](Lists& l) {
                                   // The outer call has written 12, the nested one adds 23 without
                                   // listener 1, and the outer one ends with 3: 12233.
                                   l.list->Remove(l.ids[0]);
                                   l.list->Invoke();
                               },
                               "12233", "23"},
                    ChangeCase{"DestroyTheList", [](Lists& l) { l.list.reset(); }, "12", ""},
                    ChangeCase{"DestroyTheListInANestedCall",
                               [](Lists& l) {
                                   // The outer call writes 12 and the nested one 123, where 3
                                   // destroys the list. The outer call must then stop without
                                   // reaching its own 3.
                                   l.threeDestroysTheList = true;
                                   l.list->Invoke();
                               },
                               "12123", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Listeners 1 and 4 have the same key, and Remove takes the later one, 4, which leaves 1235.
TEST(ListenerList, KeysFindTheLastListenerTheyNameAndTargetsAllOfThem) {
    Lists l;
    int target = 0;
    l.list->Add(Writer(l, '1'), {&target, &keys[1]});
    l.list->Add(Writer(l, '2'), KeyOf(2));
    l.list->Add(Writer(l, '3'), {&target, &keys[3]});
    l.list->Add(Writer(l, '4'), {&target, &keys[1]});
    l.list->Add(Writer(l, '5'));
    EXPECT_TRUE(l.list->Contains({&target, &keys[3]}));
    EXPECT_FALSE(l.list->Remove(ListenerKey{})); // the empty key names nothing
    EXPECT_TRUE(l.list->Remove(ListenerKey{&target, &keys[1]}));
    l.list->Invoke();
    EXPECT_EQ(l.heard, "1235");
    // Takes both 1 and 3, which share the target though their second key parts differ.
    l.list->RemoveTarget(&target);
    EXPECT_FALSE(l.list->Contains({&target, &keys[3]}));
    l.heard.clear();
    l.list->Invoke();
    EXPECT_EQ(l.heard, "25");
    l.list->Clear();
    EXPECT_TRUE(l.list->IsEmpty());
}

} // namespace
} // namespace platform
