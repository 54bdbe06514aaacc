#pragma once

#include "pretend/core/collision/collision_task.hpp"
#include "pretend/core/objects/held_list.hpp"
#include "pretend/core/scene/i_component_controller.hpp"

#include <memory>
#include <vector>

namespace Vantor::Pretend {

class ICollider;
class IGameController;

// The interaction controller of drops checked against the colliders of other objects: a release picks
// the candidates, and every frame tests the dropped object's areas against theirs until a trigger fires
// or another controller has finished with the object.
class PtdCollisionController final : public IComponentController {
public:
    explicit PtdCollisionController(IGameController& gameController) : m_gameController(gameController) {}

    IGameController& GetGameController() const { return m_gameController; }

    void RetainComponent(IComponent& comp) override;
    // A new drop replaces the object's pending check.
    void ProcessInteraction(PtdObject& obj) override;
    void UpdateController(float dt) override;
    void OnProcessedComponent(IComponent& comp) override;
    void ForgetComponent(IComponent& comp) override;
    // Its pending check ends.
    void ForgetObject(PtdObject& obj) override;

    // The pending checks, in creation order.
    std::vector<const CollisionTask*> GetCollisionTasks() const;

private:
    struct PendingTask {
        std::unique_ptr<CollisionTask> task;
        bool ended = false;
    };

    std::vector<ICollider*> Candidates(const std::vector<ICollider*>& targets) const;
    void EndTasksOf(const PtdObject& obj);
    void Sweep();

    IGameController& m_gameController;
    HeldList<ICollider> m_colliders;
    std::vector<PendingTask> m_collisionTasks;
    // Tasks are only marked ended while they are being run, so the pass never loses its place.
    bool m_updating = false;
};

} // namespace Vantor::Pretend
