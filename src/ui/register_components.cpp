/*
 * Hands the UI component types to the caller's registry, one Register call per type, and keeps no
 * state of its own.
 */
#include "ui/register_components.hpp"

#include "platform/scene/component_registry.hpp"
#include "ui/c_screen.hpp"
#include "ui/c_screen_manager.hpp"
#include "ui/event_trigger.hpp"
#include "ui/screen_navigator.hpp"
#include "ui/ui_draggable.hpp"
#include "ui/ui_mask.hpp"
#include "ui/ui_scrollable.hpp"

namespace Vantor::UI {

void RegisterComponents(platform::ComponentRegistry& registry) {
    // The type is a template argument, so its full definition must be included above.
    registry.Register<EventTrigger>();
    registry.Register<CScreen>();
    registry.Register<CScreenManager>();
    registry.Register<ScreenNavigator>();
    registry.Register<UIScrollable>();
    registry.Register<UIDraggable>();
    registry.Register<UIMask>();
}

} // namespace Vantor::UI
