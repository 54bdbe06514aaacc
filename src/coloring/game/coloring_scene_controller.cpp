/*
 * Picks a scale for the main content from the screen's proportions. Start and every update both
 * call Fit, which remembers its last choice and returns early until that choice changes.
 */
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
    Fit();
}

void ColoringSceneController::UpdateSceneController(float dt) {
    (void)dt;
    Fit();
}

// Only a change of fit touches the scale, so the scene's own scaling stays as it is meanwhile.
void ColoringSceneController::Fit() {
    const platform::Vector2 screen = GetRuntime()->GetScreenSize();
    // 1200 by 1600 gives about 1.33 and counts as square, while 1080 by 1920 gives about 1.78 and
    // does not.
    const int square = screen.y / screen.x <= kSquareRatio ? 1 : 0;
    if (m_gameMainGroup == nullptr || square == m_fittedSquare) {
        return;
    }
    const bool first = m_fittedSquare < 0;
    m_fittedSquare = square;
    // Full scale is written only when coming back from the square fit.
    if (square == 1 || !first) {
        const float scale = square == 1 ? kSquareScale : 1.0f;
        Vantor::RectTransformExtensions::SetScale(*m_gameMainGroup, platform::Vector2{scale, scale});
    }
}

} // namespace Mirabeck::Coloring
