#pragma once

#include "platform/core/math.hpp"

#include <string_view>

namespace platform {
class Node;
class Runtime;
} // namespace platform

namespace testsupport {

// The first active node, kept-alive nodes first, whose path ends with path (as scripts find them); null
// when none does.
platform::Node* FindActiveNode(platform::Runtime& runtime, std::string_view path);
// The centre of the node's rectangle in screen pixels.
platform::Vector2 ScreenCentre(const platform::Node& node);

} // namespace testsupport
