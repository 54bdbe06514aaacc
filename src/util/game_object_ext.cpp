/*
 * Walks a node's descendants depth first, with a callback steering the descent.
 */
#include "util/game_object_ext.hpp"

#include "platform/core/node.hpp"

namespace Vantor::GameObjectExt {

void IterateChildren(platform::Node& gameObject, const ShouldRecursive& shouldRecursive) {
    // The child count is read again on every pass.
    for (std::size_t i = 0; i < gameObject.GetChildCount(); ++i) {
        platform::Node& child = gameObject.GetChild(i);
        if (shouldRecursive(child)) {
            IterateChildren(child, shouldRecursive);
        }
    }
}

} // namespace Vantor::GameObjectExt
