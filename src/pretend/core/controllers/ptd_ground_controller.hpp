#pragma once

#include "pretend/core/scene/i_component_controller.hpp"

namespace Vantor::Pretend {

class IGameController;

// The interaction controller of falling objects and the ground they land on.
class PtdGroundController final : public IComponentController {
public:
    explicit PtdGroundController(IGameController& gameController) : m_gameController(gameController) {}

    IGameController& GetGameController() const { return m_gameController; }

private:
    IGameController& m_gameController;
};

} // namespace Vantor::Pretend
