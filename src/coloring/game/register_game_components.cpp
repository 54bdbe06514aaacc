/*
 * Fills a component registry with the component classes of the colouring scene.
 */
#include "coloring/game/register_game_components.hpp"

#include "coloring/game/color_pick.hpp"
#include "coloring/game/color_selection_data.hpp"
#include "coloring/game/coloring_canvas_move_controller.hpp"
#include "coloring/game/coloring_canvas_zoom_controller.hpp"
#include "coloring/game/coloring_game_controller.hpp"
#include "coloring/game/coloring_level.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring/game/coloring_picker_controller.hpp"
#include "coloring/game/coloring_scene_controller.hpp"
#include "coloring/game/coloring_ui_controller.hpp"
#include "coloring/game/texture_picker_controller.hpp"
#include "platform/scene/component_registry.hpp"

namespace Mirabeck::Coloring {

// Register gets only the type, so the full class headers are included above instead of forward
// declarations. A new component of this scene needs its own line here, and a TypeName that agrees
// with the scene file. Call this before loading a scene that contains these components.
void RegisterGameComponents(platform::ComponentRegistry& registry) {
    registry.Register<ColoringGameController>();
    registry.Register<ColoringSceneController>();
    registry.Register<ColoringLevel>();
    registry.Register<ColoringObject>();
    registry.Register<ColoringUIController>();
    registry.Register<ColoringPickerController>();
    registry.Register<ColorSelectionData>();
    registry.Register<ColorPick>();
    registry.Register<TexturePickerController>();
    registry.Register<ColoringCanvasZoomController>();
    registry.Register<ColoringCanvasMoveController>();
}

} // namespace Mirabeck::Coloring
