#pragma once

#include "pretend/core/objects/held_list.hpp"
#include "pretend/core/objects/i_collider.hpp"

#include <vector>

namespace Vantor::Pretend {

class PtdObject;

// One dropped object's pending check against the colliders chosen when it was released.
class CollisionTask {
public:
    // Inactive targets take no part. Only the candidates' areas within reach of a target's area at the
    // release can be hit later: a falling object passes the spots it was not let go over.
    CollisionTask(PtdObject& owner, const std::vector<ICollider*>& targets,
                  const std::vector<ICollider*>& candidates);

    PtdObject& GetOwner() const { return *m_owner; }
    std::vector<ICollider*> GetTargets() const { return m_targets.Live(); }
    std::vector<ICollider*> GetCheckedColliders() const { return m_checkedColliders.Live(); }
    // A collider being destroyed is no target or candidate any more.
    void ForgetComponent(const IComponent& comp);

    // The target whose area overlaps a candidate's area with a trigger that fired, or null. A target whose
    // object is busy, and an inactive candidate, wait for a later frame.
    ICollider* CheckCollision();

private:
    PtdObject* m_owner;
    HeldList<ICollider> m_targets;
    HeldList<ICollider> m_checkedColliders;
    // The candidate areas within reach at the release.
    std::vector<const platform::RectTransform*> m_reachedAreas;
};

} // namespace Vantor::Pretend
