#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

#include <string_view>

namespace platform {

class Node;

// Clips its node's subtree to the node's rectangle, for drawing and for touches, while enabled. The scene
// key "enabled" is the component's own enabled switch.
class Mask final : public Component {
public:
    std::string_view TypeName() const override { return "Mask"; }
    void VisitFields(FieldVisitor& visitor) override;
};

// False when the screen point lies outside the rectangle of an enabled Mask on the node or an ancestor.
bool IsInsideMasks(const Node& node, Vector2 screen);

} // namespace platform
