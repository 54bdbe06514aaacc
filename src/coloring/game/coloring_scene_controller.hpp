#pragma once

#include "core/scene_controller.hpp"
#include "platform/core/component.hpp"

namespace Mirabeck::Coloring {

// Fits the colouring scene to squarer screens: at a height-to-width ratio of 1.5 or less the main content
// is shown at 0.8 scale, otherwise at full scale. A window that is resized across that ratio is fitted
// again at once.
class ColoringSceneController final : public platform::Component, public Vantor::Core::ISceneController {
public:
    static constexpr float kSquareRatio = 1.5f;
    static constexpr float kSquareScale = 0.8f;

    std::string_view TypeName() const override { return "ColoringSceneController"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitSceneController(Vantor::Core::ISceneStarter& sceneStarter) override { (void)sceneStarter; }
    void StartSceneController(Vantor::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

private:
    void Fit();

    platform::RectTransform* m_gameMainGroup = nullptr;
    int m_fittedSquare = -1; // the last fit: 1 squarer, 0 taller, -1 none yet
};

} // namespace Mirabeck::Coloring
