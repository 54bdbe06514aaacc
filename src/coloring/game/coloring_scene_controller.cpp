#include "coloring/game/coloring_scene_controller.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Mirabeck::Coloring {

void ColoringSceneController::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_gameMainGroup", m_gameMainGroup);
}

void ColoringSceneController::StartSceneController(Vantor::Core::ISceneStarter& sceneStarter) {
    (void)sceneStarter;
    const platform::Vector2 screen = GetRuntime()->GetScreenSize();
    if (screen.y / screen.x <= kSquareRatio && m_gameMainGroup != nullptr) {
        Vantor::RectTransformExtensions::SetScale(*m_gameMainGroup,
                                                  platform::Vector2{kSquareScale, kSquareScale});
    }
}

} // namespace Mirabeck::Coloring
