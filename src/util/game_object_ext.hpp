#pragma once

#include <functional>

namespace platform {
class Node;
}

namespace Vantor::GameObjectExt {

// Visits a node and says whether the walk goes on below it.
using ShouldRecursive = std::function<bool(platform::Node&)>;

// Calls shouldRecursive on each child in order, descending into a child's children before its next
// sibling when it returned true.
void IterateChildren(platform::Node& gameObject, const ShouldRecursive& shouldRecursive);

} // namespace Vantor::GameObjectExt
