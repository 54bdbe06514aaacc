/*
 * Decides whether a collider can take part in a drop and whether a pair is already joined, both by
 * way of the objects that own the colliders.
 */
#include "pretend/core/objects/i_collider.hpp"

#include "platform/core/node.hpp"
#include "pretend/core/objects/i_component.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

PtdObject* ColliderOwner(const ICollider* collider) {
    // A null collider casts to null and so has no owner.
    const auto* comp = dynamic_cast<const IComponent*>(collider);
    return comp != nullptr ? comp->GetOwner() : nullptr;
}

bool IsColliderActive(const ICollider& collider) {
    const auto* active = dynamic_cast<const IActiveComponent*>(&collider);
    // A collider without an owner has no node to check, so its own switch alone decides.
    const PtdObject* owner = ColliderOwner(&collider);
    // A hidden object, such as the closed drawer, takes nothing dropped where it would be.
    return active != nullptr && active->GetIsActive() &&
           (owner == nullptr || owner->GetNode().IsActiveInHierarchy());
}

bool OnCollideData::IsSticking() const {
    const PtdObject* owner = ColliderOwner(m_collider);
    const PtdObject* other = ColliderOwner(m_otherCollider);
    if (owner == nullptr || other == nullptr) {
        return false;
    }
    return owner->GetParent() == other || other->GetParent() == owner;
}

} // namespace Vantor::Pretend
