/*
 * Answers what the canvas groups above a node add up to. The three queries share one walk from the
 * node to the root: alpha visits the whole chain, while the two yes/no queries end at the first
 * group that says no.
 */
#include "platform/ui/canvas_group.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"

namespace platform {
namespace {

// Calls f(group) for every enabled canvas group on the node and its ancestors, nearest first; stops early
// when f returns false.
template <class F> bool AllGroups(const Node& node, F&& f) {
    for (const Node* n = &node; n != nullptr; n = n->GetParent()) {
        for (const auto& component : n->GetComponents()) {
            // Goes through all components rather than asking for one, so several groups on the
            // same node each count.
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group != nullptr && group->IsEnabled() && !f(*group)) {
                return false;
            }
        }
    }
    // With no enabled group on the path the answer is true, so ungrouped nodes take input.
    return true;
}

} // namespace

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "alpha", m_alpha);
    Field(visitor, "interactable", m_interactable);
    Field(visitor, "blocksTouches", m_blocksTouches);
}

float EffectiveAlpha(const Node& node) {
    float alpha = 1.0f;
    AllGroups(node, [&](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= group.GetAlpha();
        return true;
    });
    return alpha;
}

bool IsInteractable(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& group) { return group.GetInteractable(); });
}

bool BlocksTouches(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& group) { return group.GetBlocksTouches(); });
}

} // namespace platform
