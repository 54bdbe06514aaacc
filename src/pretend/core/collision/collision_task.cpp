/*
 * Goes through targets, candidates and their areas in list order until an overlapping pair has a
 * trigger that fires, and returns that target. Rectangles and candidate activity are read anew on
 * each call, so the same task can be asked again as objects move.
 */
#include "pretend/core/collision/collision_task.hpp"

#include "pretend/core/objects/i_collider.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

CollisionTask::CollisionTask(PtdObject& owner, const std::vector<ICollider*>& targets,
                             std::vector<ICollider*> candidates)
    : m_owner(&owner), m_checkedColliders(std::move(candidates)) {
    // Targets are filtered just once, here; one that turns inactive later stays in the list.
    for (ICollider* target : targets) {
        if (IsColliderActive(*target)) {
            m_targets.push_back(target);
        }
    }
}

ICollider* CollisionTask::CheckCollision() {
    using RectTransformExtensions::RectAgainstRoot;
    for (ICollider* target : m_targets) {
        // A target without an owning object can't be busy and is checked as usual.
        if (const PtdObject* owner = ColliderOwner(target); owner != nullptr && owner->GetIsInAction()) {
            continue;
        }
        for (ICollider* candidate : m_checkedColliders) {
            if (!IsColliderActive(*candidate)) {
                continue;
            }
            for (const ColliderData& area : target->GetColliders()) {
                for (const ColliderData& other : candidate->GetColliders()) {
                    if (area.m_area == nullptr || other.m_area == nullptr ||
                        !RectExt::Intersects(RectAgainstRoot(*area.m_area), RectAgainstRoot(*other.m_area))) {
                        continue;
                    }
                    const OnCollideData data{target, area, candidate, other};
                    // The target is asked first, and the candidate only if the target declines.
                    // ShouldCollide can send events, so stopping at the first yes keeps one
                    // contact from firing both sides.
                    if (!data.IsSticking() &&
                        (target->ShouldCollide(data) || candidate->ShouldCollide(data))) {
                        return target;
                    }
                }
            }
        }
    }
    return nullptr;
}

} // namespace Vantor::Pretend
