#pragma once

#include "pretend/core/scene/i_component_controller.hpp"

namespace Vantor::Pretend {

class IGameController;

// The interaction controller of drops checked against the colliders of other objects.
class PtdCollisionController final : public IComponentController {
public:
    explicit PtdCollisionController(IGameController& gameController) : m_gameController(gameController) {}

    IGameController& GetGameController() const { return m_gameController; }

private:
    IGameController& m_gameController;
};

} // namespace Vantor::Pretend
