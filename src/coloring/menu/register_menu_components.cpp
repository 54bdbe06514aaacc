/*
 * Enters the colouring system, the menu and the level select components in the registry under
 * string names. For ColoringSystem and ColoringMenu the name is the same string that their
 * TypeName returns, so the two places have to change together.
 */
#include "coloring/menu/register_menu_components.hpp"

#include "coloring/menu/coloring_level_select_controller.hpp"
#include "coloring/menu/coloring_level_select_pages.hpp"
#include "coloring/menu/coloring_level_select_thumbnail.hpp"
#include "coloring/menu/coloring_menu.hpp"
#include "coloring/menu/coloring_system.hpp"
#include "platform/scene/component_registry.hpp"

namespace Mirabeck::Coloring {

void RegisterMenuComponents(platform::ComponentRegistry& registry) {
    registry.Register<ColoringSystem>("ColoringSystem");
    registry.Register<ColoringMenu>("ColoringMenu");
    registry.Register<ColoringLevelSelectController>("ColoringLevelSelectController");
    registry.Register<ColoringLevelSelectPages>("ColoringLevelSelectPages");
    registry.Register<ColoringLevelSelectThumbnail>("ColoringLevelSelectThumbnail");
}

} // namespace Mirabeck::Coloring
