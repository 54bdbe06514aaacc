#pragma once

#include "platform/core/math.hpp"

#include <span>
#include <vector>

namespace platform {

class Node;

// True when the node has an enabled Image or Text that catches touches.
bool CatchesTouches(const Node& node);

// The touch-catching nodes under a screen point, topmost first: canvases of higher sort order above lower
// ones, and within a canvas later nodes in depth-first order above earlier ones. Inactive nodes, subtrees
// of canvas groups that let touches through, and points outside an enabled mask of an ancestor are skipped.
// `canvasRoots` in drawing order (lowest sort order first); `hits` is cleared first.
void RaycastAll(std::span<Node* const> canvasRoots, Vector2 screen, std::vector<Node*>& hits);
// The topmost of those, or null.
Node* RaycastTopmost(std::span<Node* const> canvasRoots, Vector2 screen);

} // namespace platform
