/*
 * Adds a mask when the scene starts, unless the node already has one.
 */
#include "ui/ui_mask.hpp"

#include "platform/core/node.hpp"
#include "platform/ui/mask.hpp"

namespace Vantor::UI {

void UIMask::OnStart() {
    if (GetNode().GetComponent<platform::Mask>() == nullptr) {
        GetNode().AddComponent<platform::Mask>();
    }
}

} // namespace Vantor::UI
