#include "pretend/core/collision/collision_task.hpp"

#include "pretend/core/objects/i_collider.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

CollisionTask::CollisionTask(PtdObject& owner, const std::vector<ICollider*>& targets,
                             const std::vector<ICollider*>& candidates)
    : m_owner(&owner) {
    for (ICollider* target : targets) {
        if (IsColliderActive(*target)) {
            m_targets.Add(target);
        }
    }
    for (ICollider* candidate : candidates) {
        m_checkedColliders.Add(candidate);
    }
}

void CollisionTask::ForgetComponent(const IComponent& comp) {
    m_targets.Forget(comp);
    m_checkedColliders.Forget(comp);
}

ICollider* CollisionTask::CheckCollision() {
    using RectTransformExtensions::RectAgainstRoot;
    return m_targets.ForEach([this](ICollider& target) {
        if (const PtdObject* owner = ColliderOwner(&target); owner != nullptr && owner->GetIsInAction()) {
            return false;
        }
        return m_checkedColliders.ForEach([&target](ICollider& candidate) {
            if (!IsColliderActive(candidate)) {
                return false;
            }
            for (const ColliderData& area : target.GetColliders()) {
                for (const ColliderData& other : candidate.GetColliders()) {
                    if (area.m_area == nullptr || other.m_area == nullptr ||
                        !RectExt::Intersects(RectAgainstRoot(*area.m_area), RectAgainstRoot(*other.m_area))) {
                        continue;
                    }
                    const OnCollideData data{&target, area, &candidate, other};
                    if (!data.IsSticking() && (target.ShouldCollide(data) || candidate.ShouldCollide(data))) {
                        return true;
                    }
                }
            }
            return false;
        }) != nullptr;
    });
}

} // namespace Vantor::Pretend
