/*
 * Checks that DeliverCreate reaches the next sibling even when a component's OnCreate moves its
 * own node to another parent. The components append their node's name to g_created, and the test
 * compares the names in order.
 */
#include "platform/core/node.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> g_created;

class Recorder : public Component {
public:
    std::string_view TypeName() const override { return "Recorder"; }
    void OnCreate() override { g_created.push_back(GetNode().GetName()); }
};

// Moves its own node elsewhere while it is being created, as a component that keeps itself alive does.
class Mover final : public Recorder {
public:
    explicit Mover(Node& target) : m_target(target) {}
    void OnCreate() override {
        Recorder::OnCreate();
        // This shrinks the scene's child list while DeliverCreate is going through it; a plain
        // walk by index would then step over Next.
        GetNode().SetParent(&m_target, false);
    }

private:
    Node& m_target;
};

TEST(NodeHooks, ANodeMovedDuringCreationDoesNotMakeItsSiblingMissItsHook) {
    // The list is global, so names from an earlier run must go first.
    g_created.clear();
    Node root("Root");
    Node& elsewhere = root.CreateChild("Elsewhere");
    Node& scene = root.CreateChild("Scene");
    Node& mover = scene.CreateChild("Mover");
    mover.AttachComponent(std::make_unique<Mover>(elsewhere), false);
    scene.CreateChild("Next").AttachComponent(std::make_unique<Recorder>(), false);
    scene.DeliverCreate();
    EXPECT_EQ(g_created, (std::vector<std::string>{"Mover", "Next"}));
    EXPECT_EQ(mover.GetParent(), &elsewhere);
}

} // namespace
} // namespace platform
