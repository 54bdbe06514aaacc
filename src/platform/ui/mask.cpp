/*
 * Exposes a mask's enabled switch to field visitors and tests a screen point against every enabled
 * mask up the hierarchy.
 */
#include "platform/ui/mask.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"

namespace platform {

void Mask::VisitFields(FieldVisitor& visitor) {
    // The local starts from the current state, so a visitor that leaves it untouched changes
    // nothing.
    bool enabled = IsEnabled();
    Field(visitor, "enabled", enabled);
    SetEnabled(enabled);
}

bool IsInsideMasks(const Node& node, Vector2 screen) {
    for (const Node* n = &node; n != nullptr; n = n->GetParent()) {
        const Mask* mask = n->GetComponent<Mask>();
        if (mask != nullptr && mask->IsEnabled() && !n->GetRectTransform().ContainsScreenPoint(screen)) {
            return false;
        }
    }
    return true;
}

} // namespace platform
