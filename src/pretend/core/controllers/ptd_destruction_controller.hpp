#pragma once

#include "pretend/core/scene/i_component_controller.hpp"

namespace Vantor::Pretend {

class IGameController;

// The interaction controller of objects swallowed by destroyers and their return.
class PtdDestructionController final : public IComponentController {
public:
    explicit PtdDestructionController(IGameController& gameController) : m_gameController(gameController) {}

    IGameController& GetGameController() const { return m_gameController; }

private:
    IGameController& m_gameController;
};

} // namespace Vantor::Pretend
