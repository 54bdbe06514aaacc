#pragma once

#include "pretend/core/scene/i_component_controller.hpp"

#include <vector>

namespace Vantor::Pretend {

class PtdCanvas;
class PtdDrawer;

// While an object with a pen is dragged, leaves one dot a frame on every canvas its tip touches.
class PtdDrawingController final : public IComponentController {
public:
    void BeginInteraction(PtdObject& obj) override;
    void ProcessInteraction(PtdObject& obj) override;
    void RetainComponent(IComponent& comp) override;
    void UpdateController(float dt) override;

private:
    std::vector<PtdCanvas*> m_canvases;
    PtdDrawer* m_drawer = nullptr;
};

} // namespace Vantor::Pretend
