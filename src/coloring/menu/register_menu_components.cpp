/*
 * Adds the component types of the menu and level-select scenes, and the colouring system, to the
 * caller's registry, keeping no state of its own.
 */
#include "coloring/menu/register_menu_components.hpp"

#include "coloring/menu/coloring_level_select_controller.hpp"
#include "coloring/menu/coloring_level_select_pages.hpp"
#include "coloring/menu/coloring_level_select_thumbnail.hpp"
#include "coloring/menu/coloring_menu.hpp"
#include "coloring/menu/coloring_system.hpp"
#include "platform/scene/component_registry.hpp"

namespace Mirabeck::Coloring {

// Thumbnails is missing on purpose from this list: it is a plain struct, not a component.
void RegisterMenuComponents(platform::ComponentRegistry& registry) {
    registry.Register<ColoringSystem>();
    registry.Register<ColoringMenu>();
    registry.Register<ColoringLevelSelectController>();
    registry.Register<ColoringLevelSelectPages>();
    registry.Register<ColoringLevelSelectThumbnail>();
}

} // namespace Mirabeck::Coloring
