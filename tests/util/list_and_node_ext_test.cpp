/*
 * Covers the walk over a node's descendants and the list helpers for shuffling, containment,
 * equality, first non-null lookup and swapping. The tree test records the order of visits, and the
 * shuffle test relies on sorting to compare contents without regard to order.
 */
#include "platform/core/node.hpp"
#include "util/game_object_ext.hpp"
#include "util/list_ext.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor {
namespace {

TEST(GameObjectExtTest, IterateChildrenDescendsOnlyWhereTheVisitorSaysSo) {
    platform::Node root("Root");
    platform::Node& a = root.CreateChild("A");
    a.CreateChild("A1").CreateChild("A1x");
    a.CreateChild("A2");
    platform::Node& b = root.CreateChild("B");
    b.CreateChild("B1");
    root.CreateChild("C");

    std::vector<std::string> visited;
    GameObjectExt::IterateChildren(root, [&](platform::Node& node) {
        visited.push_back(node.GetName());
        // The return value decides only whether to go below the node, which has itself been
        // visited by then. So A1 and B appear in the list while A1x and B1 do not, and the root is
        // never passed in.
        return node.GetName() != "B" && node.GetName() != "A1";
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "A1", "A2", "B", "C"}));
}

TEST(ListExtTest, ShuffleKeepsTheElements) {
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i) {
        list[static_cast<std::size_t>(i)] = i;
    }
    std::vector<int> shuffled = list;
    ListExt::Shuffle(shuffled);
    // Fifty distinct values have 50! orders, so a shuffle that happens to give back the same one
    // is not a practical concern. A much shorter list would make this check fail now and then.
    EXPECT_NE(shuffled, list);
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, list);

    std::vector<int> single{7};
    ListExt::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{7});
}

TEST(ListExtTest, ContainmentAndEquality) {
    struct Case {
        std::vector<int> list1, list2;
        bool sameSize, contains, equal;
    };
    // Containment asks whether the elements of list2 are found in list1, in whatever order; with
    // sameSize set, the lengths must agree too, so {3, 1} fails against {1, 2, 3}. Equality also
    // needs the same order.
    const Case cases[] = {
        {{1, 2, 3}, {3, 1, 2}, true, true, false}, {{1, 2, 3}, {3, 1}, true, false, false},
        {{1, 2, 3}, {3, 1}, false, true, false},   {{1, 2, 3}, {4}, false, false, false},
        {{1, 2}, {1, 2}, true, true, true},        {{}, {}, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListExt::IsContain(c.list1, c.list2, c.sameSize), c.contains);
        EXPECT_EQ(ListExt::IsEqual(c.list1, c.list2), c.equal);
    }
}

TEST(ListExtTest, GetNullableFindsTheFirstPresentElement) {
    int a = 1;
    int b = 2;
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, &a, &b}), &a);
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, nullptr}), nullptr);
    std::vector<int> swapped{1, 2, 3};
    // The arguments are positions, not values: the elements at 0 and 2 change places.
    ListExt::Swap(swapped, 0, 2);
    EXPECT_EQ(swapped, (std::vector<int>{3, 2, 1}));
}

} // namespace
} // namespace Vantor
