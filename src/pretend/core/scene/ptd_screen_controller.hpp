#pragma once

#include "core/scene_controller.hpp"
#include "platform/core/component.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {
class Mask;
class RectTransform;
} // namespace platform

namespace Vantor::Pretend {

// Fits the sticker scene's canvas to squarish screens (no taller than 1.5 times their width): another
// match mode for the scaler and a wider main group.
class PtdScreenController final : public platform::Component, public Core::ISceneController {
public:
    std::string_view TypeName() const override { return "PtdScreenController"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& sceneStarter) override { (void)sceneStarter; }
    void UpdateSceneController(float dt) override { (void)dt; }

private:
    platform::CanvasScaler* m_mainCanvasScaler = nullptr;
    platform::ScreenMatchMode m_screenModeIphoneX = platform::ScreenMatchMode::Expand;
    platform::Mask* m_mainMask = nullptr;
    platform::RectTransform* m_gameMainGroup = nullptr;
};

} // namespace Vantor::Pretend
