#pragma once

#include "pretend/core/objects/held_list.hpp"
#include "pretend/core/scene/i_component_controller.hpp"

#include <vector>

namespace Vantor::Pretend {

class IGameController;
class IRespawnable;

// Brings destroyed objects that can respawn back: their components start over, then their respawn runs
// until it ends, and the other controllers are told the object is done.
class PtdDestructionController final : public IComponentController {
public:
    explicit PtdDestructionController(IGameController& gameController) : m_gameController(gameController) {}

    void RetainComponent(IComponent& comp) override;
    void UpdateController(float dt) override;
    void ForgetComponent(IComponent& comp) override;

private:
    HeldList<IRespawnable> m_destroyables;
    IGameController& m_gameController;
};

} // namespace Vantor::Pretend
