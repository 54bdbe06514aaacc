/*
 * Builds a tap recogniser for a node whose listener owns the action and drops the tap position.
 */
#include "coloring/game/button_binding.hpp"

#include "platform/core/node.hpp"
#include "ui/gesture_handler.hpp"

namespace Mirabeck::Coloring {

std::unique_ptr<Vantor::UI::CGestureHandler> BindButton(platform::Node& button,
                                                        std::function<void()> action) {
    auto handler = std::make_unique<Vantor::UI::CGestureHandler>(button);
    handler->SetTappable();
    // An empty action would throw at the tap, not here.
    handler->GetOnTapListeners().Add(
        Vantor::UI::OnTap(&button, [action = std::move(action)](platform::Vector2) { action(); }));
    return handler;
}

} // namespace Mirabeck::Coloring
