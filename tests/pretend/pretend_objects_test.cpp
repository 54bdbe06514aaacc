/*
 * Checks how pretend objects are linked, moved and saved on a small tree built in code, without a
 * scene or a runtime. The fixture adds the objects to their nodes, then sets them up and wakes
 * them, and the tests look them up by node name. Two kinds of parent are in play: the node's place
 * in the tree and the object's logical parent, which can differ. The last test covers the
 * component container alone.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/objects/c_componentable.hpp"
#include "pretend/core/objects/ptd_object.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Vantor::Pretend {
namespace {

// A > B > C and A > D, E on its own, both under a plain root: each a pretend object, linked by child
// discovery.
class ObjectFamily : public ::testing::Test {
protected:
    // Members are built in the order of declaration, so root exists before a and e are created
    // under it.
    ObjectFamily() : a(root.CreateChild("A")), e(root.CreateChild("E")) {
        platform::Node& b = a.CreateChild("B");
        platform::Node& c = b.CreateChild("Plain").CreateChild("C");
        platform::Node& d = a.CreateChild("D");
        // All objects are attached before the first Setup, so that discovery finds the nested
        // ones. The map then goes by name, which sets up A before the objects below it.
        for (platform::Node* node : {&a, &b, &c, &d, &e}) {
            PtdObject& obj = node->AddComponent<PtdObject>();
            objects[node->GetName()] = &obj;
        }
        for (auto& [name, obj] : objects) {
            obj->Setup();
            obj->OnAwakeGame();
        }
    }

    platform::Node root{"Root"};
    platform::Node& a;
    platform::Node& e;
    std::map<std::string, PtdObject*> objects;
};

// C sits under a node without an object, so its parent is the nearest object above, B.
TEST_F(ObjectFamily, ChildDiscoveryLinksNestedObjectsThroughPlainNodes) {
    EXPECT_EQ(objects["B"]->GetParent(), objects["A"]);
    EXPECT_EQ(objects["C"]->GetParent(), objects["B"]);
    EXPECT_EQ(objects["D"]->GetParent(), objects["A"]);
    EXPECT_EQ(objects["A"]->GetParent(), nullptr);
}

TEST_F(ObjectFamily, SiblingsFollowTheParentRule) {
    struct Case {
        const char* self;
        const char* other;
        bool sibling;
    };
    // The relation is not symmetric: B counts C as a sibling but C does not count B. A and its
    // direct child B count each other, while A and E, both without a parent, do not.
    for (const Case& c : {Case{"B", "C", true}, Case{"C", "B", false}, Case{"A", "B", true},
                          Case{"B", "A", true}, Case{"A", "C", false}, Case{"B", "D", true},
                          Case{"D", "B", true}, Case{"A", "E", false}, Case{"E", "A", false}}) {
        EXPECT_EQ(objects[c.self]->IsSibling(*objects[c.other]), c.sibling) << c.self << " of " << c.other;
    }
}

TEST_F(ObjectFamily, AttachingRefusesAPlaceInsideItselfAndParentLoops) {
    PtdObject& objA = *objects["A"];
    PtdObject& objB = *objects["B"];
    PtdObject& objE = *objects["E"];
    platform::Node& c = *a.Find("B/Plain/C");

    // The logical parent E would be acceptable here; the place is what gets refused, and the node
    // has to stay where it was.
    EXPECT_FALSE(objA.TryAttachTo(&objE, &c.GetRectTransform())) << "C lies inside A";
    EXPECT_EQ(a.GetParent(), &root);
    EXPECT_FALSE(objA.TryAttachTo(&objA, nullptr)) << "its own parent";
    EXPECT_FALSE(objA.TryAttachTo(&objB, nullptr)) << "B's parent is A";
    EXPECT_EQ(objA.GetParent(), nullptr);

    // Place and logical parent are set apart from each other: E's node goes under C while its
    // parent becomes B.
    ASSERT_TRUE(objE.TryAttachTo(&objB, &c.GetRectTransform()));
    EXPECT_EQ(e.GetParent(), &c);
    EXPECT_EQ(objE.GetParent(), &objB);
}

TEST_F(ObjectFamily, SavesThePositionTruncatedAndHeldToTheIntRange) {
    struct Case {
        platform::Vector2 position;
        const char* x;
        const char* y;
    };
    // Truncation goes towards zero, so -3.7 gives -3 and not -4. Converting a float beyond the int
    // range, or NaN, is undefined in C++, so such values need handling first: 3e9 becomes the
    // largest int and NaN becomes 0.
    for (const Case& c : {Case{{12.9f, -3.7f}, "12", "-3"}, Case{{3e9f, -3e9f}, "2147483647", "-2147483648"},
                          Case{{std::numeric_limits<float>::quiet_NaN(), 0.5f}, "0", "0"}}) {
        a.GetRectTransform().SetAnchoredPosition(c.position);
        SaveObjectData saved = objects["A"]->OnSave();
        std::string x;
        std::string y;
        saved.TryGetString("x", x);
        saved.TryGetString("y", y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(ComponentContainer, RefusesDuplicatesUnlessAllowed) {
    int one = 1;
    int two = 2;
    Generic::CComponentable<int*> unique;
    EXPECT_TRUE(unique.AddComponent(&one));
    EXPECT_FALSE(unique.AddComponent(&one));
    EXPECT_TRUE(unique.AddComponent(&two));
    EXPECT_TRUE(unique.RemoveComponent(&one));
    EXPECT_FALSE(unique.RemoveComponent(&one));
    EXPECT_EQ(unique.Components(), (std::vector<int*>{&two}));

    // The flag admits repeats, so the same pointer added twice takes two places.
    Generic::CComponentable<int*> repeats(true);
    repeats.AddComponents(std::vector<int*>{&one, &one});
    EXPECT_EQ(repeats.Components().size(), 2u);
}

} // namespace
} // namespace Vantor::Pretend
