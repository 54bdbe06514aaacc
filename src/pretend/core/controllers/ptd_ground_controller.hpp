#pragma once

#include "pretend/core/objects/held_list.hpp"
#include "pretend/core/scene/i_component_controller.hpp"

#include <vector>

namespace Vantor::Pretend {

class IGameController;
class IGravityable;
class IGroundable;

// The interaction controller of falling objects and the ground they land on. Falls and bounces advance in
// fixed steps of 1/60 s of frame time, so an object falls the same way at any frame rate.
class PtdGroundController final : public IComponentController {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit PtdGroundController(IGameController& gameController) : m_gameController(gameController) {}

    IGameController& GetGameController() const { return m_gameController; }

    void RetainComponent(IComponent& comp) override;
    // Picking an object up ends its fall.
    void BeginInteraction(PtdObject& obj) override;
    // A released object that can fall starts falling.
    void ProcessInteraction(PtdObject& obj) override;
    void UpdateController(float dt) override;
    // Another controller took the object (a collision): its fall stops where it is.
    void OnProcessedComponent(IComponent& comp) override;
    void ForgetComponent(IComponent& comp) override;

private:
    struct Falling {
        IGravityable* gravityable;
        IComponent* component;
        // Frame time not yet stepped.
        float time = 0.0f;
    };

    // One fixed step of the fall, the landing or the settling.
    void Step(Falling& falling);
    bool IsOnGround(const IGravityable& gravityable);

    IGameController& m_gameController;
    HeldList<IGroundable> m_groundables;
    // Nothing a step calls destroys a component, so the list cannot change under its walk.
    std::vector<Falling> m_gravityables;
};

} // namespace Vantor::Pretend
