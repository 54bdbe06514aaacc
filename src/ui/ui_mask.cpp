#include "ui/ui_mask.hpp"

#include "platform/mask.hpp"
#include "platform/node.hpp"

namespace Vantor::UI {

void UIMask::OnStart() {
    if (GetNode().GetComponent<platform::Mask>() == nullptr) {
        GetNode().AddComponent<platform::Mask>();
    }
}

} // namespace Vantor::UI
