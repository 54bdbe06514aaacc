/*
 * Ties the UI component classes to the strings under which the registry knows them.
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

// Scene files use these strings, so renaming a class must leave its string as it is, or existing
// scenes no longer find the component.
void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<EventTrigger>("EventTrigger");
    registry.Register<CScreen>("CScreen");
    registry.Register<CScreenManager>("CScreenManager");
    registry.Register<ScreenNavigator>("ScreenNavigator");
    registry.Register<UIScrollable>("UIScrollable");
    registry.Register<UIDraggable>("UIDraggable");
    registry.Register<UIMask>("UIMask");
}

} // namespace Vantor::UI
