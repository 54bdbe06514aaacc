/*
 * Adapts a canvas to the screen once, in InitSceneController. The mask is switched on for each
 * screen shape; the scaler mode and group scale change only at or below the tall ratio.
 */
#include "pretend/core/scene/ptd_screen_controller.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/mask.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {
namespace {

// Height over width: 1080x1920 gives 1.78 and keeps the authored layout, 1536x2048 gives 1.33 and
// is adapted.
constexpr float kTallRatio = 1.5f;
constexpr platform::Vector2 kWideGroupScale{1.11f, 1.0f};

} // namespace

void PtdScreenController::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_mainCanvasScaler", m_mainCanvasScaler);
    platform::Field(v, "m_screenModeIphoneX", m_screenModeIphoneX);
    platform::Field(v, "m_mainMask", m_mainMask);
    platform::Field(v, "m_gameMainGroup", m_gameMainGroup);
}

void PtdScreenController::InitSceneController(Core::ISceneStarter& sceneStarter) {
    (void)sceneStarter;
    if (m_mainMask != nullptr) {
        m_mainMask->SetEnabled(true);
    }
    const platform::Vector2 screen = GetRuntime()->GetScreenSize();
    // The width test comes first, so a zero width never reaches the division.
    if (screen.x <= 0.0f || screen.y / screen.x > kTallRatio) {
        return;
    }
    if (m_mainCanvasScaler != nullptr) {
        m_mainCanvasScaler->SetMatchMode(m_screenModeIphoneX);
    }
    if (m_gameMainGroup != nullptr) {
        RectTransformExtensions::SetScale(*m_gameMainGroup, kWideGroupScale);
    }
}

} // namespace Vantor::Pretend
