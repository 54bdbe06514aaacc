#pragma once

#include "platform/core/node.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ComponentRegistry;

struct NodeCopy {
    std::unique_ptr<Node> root;
    // Type names of components that could not be copied because no factory is registered for them.
    std::vector<std::string> skippedTypes;
};

// Copies a node and everything below it: names, active flags, layout, and every component made anew
// through the registry with its fields copied by the field visitor. Node and component references that
// point into the original tree point at the matching copy; references outside it are kept. No hook runs:
// the caller attaches the copy and delivers OnCreate.
NodeCopy CopyTree(const Node& original, const ComponentRegistry& registry);

} // namespace platform
