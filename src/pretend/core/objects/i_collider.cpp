/*
 * Cross-casts from a collider to the component behind it to find its object and its active state,
 * which ICollider itself does not offer.
 */
#include "pretend/core/objects/i_collider.hpp"

#include "pretend/core/objects/i_component.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

PtdObject* ColliderOwner(const ICollider* collider) {
    // Casting a null pointer gives null, so a null collider simply has no owner.
    const auto* comp = dynamic_cast<const IComponent*>(collider);
    return comp != nullptr ? comp->GetOwner() : nullptr;
}

bool IsColliderActive(const ICollider& collider) {
    const auto* active = dynamic_cast<const IActiveComponent*>(&collider);
    return active != nullptr && active->GetIsActive();
}

bool OnCollideData::IsSticking() const {
    const PtdObject* owner = ColliderOwner(m_collider);
    const PtdObject* other = ColliderOwner(m_otherCollider);
    if (owner == nullptr || other == nullptr) {
        return false;
    }
    // Two objects under the same parent do not count as sticking.
    return owner->GetParent() == other || other->GetParent() == owner;
}

} // namespace Vantor::Pretend
