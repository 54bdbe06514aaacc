#pragma once

#include <string>

namespace platform {

class Node;
class Resources;

// A node and everything below it as JSON in the scene-file shape (name, active, rect, components with
// every field, children), for tests and debugging. References are written as paths from the top, resources
// as "sprite:path" using the paths they were loaded by when `resources` is given.
std::string DumpTree(const Node& node, const Resources* resources = nullptr);

} // namespace platform
