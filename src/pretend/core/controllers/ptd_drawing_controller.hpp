#pragma once

#include "pretend/core/scene/i_component_controller.hpp"

namespace Vantor::Pretend {

// The interaction controller of drawers dragged over canvases.
class PtdDrawingController final : public IComponentController {};

} // namespace Vantor::Pretend
