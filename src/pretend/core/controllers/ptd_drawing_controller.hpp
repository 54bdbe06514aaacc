#pragma once

#include "pretend/core/objects/held_list.hpp"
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
    void ForgetComponent(IComponent& comp) override;

private:
    HeldList<PtdCanvas> m_canvases;
    PtdDrawer* m_drawer = nullptr;
};

} // namespace Vantor::Pretend
