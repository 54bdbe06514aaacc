#pragma once

#include "pretend/core/scene/i_component_controller.hpp"

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// The interaction controller that keeps the children of the layer group in depth order.
class PtdLayerController final : public IComponentController {
public:
    explicit PtdLayerController(platform::RectTransform* layerGroup) : m_layerGroup(layerGroup) {}

    platform::RectTransform* GetLayerGroup() const { return m_layerGroup; }

private:
    platform::RectTransform* m_layerGroup;
};

} // namespace Vantor::Pretend
