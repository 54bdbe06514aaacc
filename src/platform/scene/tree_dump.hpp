#pragma once

#include "platform/core/math.hpp"

#include <functional>
#include <string>

namespace platform {

class Node;
class Runtime;

// The kept-alive nodes and the active scene as JSON, for scripts and debugging:
// {"nodes": [{"name", "path", "active", "target", "rect": [x, y, w, h], "children"}]}, each rect from
// rectOf; "target" says whether the node is something to tap (IsTapTarget).
std::string DumpScreenTree(Runtime& runtime, const std::function<Rect(const Node&)>& rectOf);

} // namespace platform
