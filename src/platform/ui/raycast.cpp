/*
 * Walks the node trees of the canvases from the topmost drawn node down and tests each active node
 * against a screen point. Both raycasts share that walk and the same hit test and differ in what
 * their visitor returns: RaycastAll returns false so the walk runs to its end, RaycastTopmost
 * returns true at its first hit, which unwinds the whole recursion.
 */
#include "platform/ui/raycast.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

bool IsHit(const Node& node, Vector2 screen) {
    return CatchesTouches(node) && node.GetRectTransform().ContainsScreenPoint(screen) &&
           BlocksTouches(node) && IsInsideMasks(node, screen);
}

// Visits the active subtree from the top down: later children before earlier ones, children before their
// parent (a node is drawn under its children). Stops at the first node for which `visit` returns true.
template <class F> bool TopDown(const Node& node, F& visit) {
    // The node's own flag is enough here: the root was checked through its hierarchy, and the walk
    // never goes below an inactive node.
    if (!node.IsActiveSelf()) {
        return false;
    }
    // Comparing before the decrement keeps the unsigned index from wrapping: 3 children give 2, 1,
    // 0, and no children skip the loop.
    for (std::size_t i = node.GetChildCount(); i-- > 0;) {
        if (TopDown(node.GetChild(i), visit)) {
            return true;
        }
    }
    return visit(node);
}

template <class F> void TopDownOverCanvases(std::span<Node* const> canvasRoots, F&& visit) {
    for (std::size_t i = canvasRoots.size(); i-- > 0;) {
        if (canvasRoots[i]->IsActiveInHierarchy() && TopDown(*canvasRoots[i], visit)) {
            return;
        }
    }
}

} // namespace

bool CatchesTouches(const Node& node) {
    const Image* image = node.GetComponent<Image>();
    const Text* text = node.GetComponent<Text>();
    return (image != nullptr && image->IsEnabled() && image->GetCatchesTouches()) ||
           (text != nullptr && text->IsEnabled() && text->GetCatchesTouches());
}

void RaycastAll(std::span<Node* const> canvasRoots, Vector2 screen, std::vector<Node*>& hits) {
    hits.clear();
    TopDownOverCanvases(canvasRoots, [&](const Node& node) {
        if (IsHit(node, screen)) {
            hits.push_back(const_cast<Node*>(&node));
        }
        return false;
    });
}

Node* RaycastTopmost(std::span<Node* const> canvasRoots, Vector2 screen) {
    const Node* hit = nullptr;
    TopDownOverCanvases(canvasRoots, [&](const Node& node) {
        if (IsHit(node, screen)) {
            hit = &node;
        }
        return hit != nullptr;
    });
    return const_cast<Node*>(hit);
}

} // namespace platform
