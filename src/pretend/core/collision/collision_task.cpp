/*
 * Decides when a dropped object meets another one. The constructor fixes, at the release, the
 * active targets and the candidate areas near them. CheckCollision is then called repeatedly until
 * a pair overlaps and a trigger on one side accepts it, while ForgetComponent takes destroyed
 * components out of both collider lists.
 */
#include "pretend/core/collision/collision_task.hpp"

#include "pretend/core/objects/i_collider.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {
namespace {

// How far past an area's edge a release still reaches it.
constexpr float kReach = 40.0f;

bool WithinReach(const ColliderData& area, const ColliderData& other) {
    using RectTransformExtensions::RectAgainstRoot;
    platform::Rect reach = RectAgainstRoot(*area.m_area);
    // The size grows by 2 * 40 = 80 while x and y stay put, which adds 40 on each side if x and y
    // are the rect's centre.
    reach.width += 2.0f * kReach;
    reach.height += 2.0f * kReach;
    return RectExt::Intersects(reach, RectAgainstRoot(*other.m_area));
}

} // namespace

CollisionTask::CollisionTask(PtdObject& owner, const std::vector<ICollider*>& targets,
                             const std::vector<ICollider*>& candidates)
    : m_owner(&owner) {
    for (ICollider* target : targets) {
        if (IsColliderActive(*target)) {
            m_targets.Add(target);
        }
    }
    for (ICollider* candidate : candidates) {
        // Added even when inactive, since CheckCollision tests activity at the time of the check.
        m_checkedColliders.Add(candidate);
        for (const ColliderData& other : candidate->GetColliders()) {
            const bool reached =
                other.m_area != nullptr &&
                std::any_of(targets.begin(), targets.end(), [&](ICollider* target) {
                    const auto& areas = target->GetColliders();
                    return std::any_of(areas.begin(), areas.end(), [&](const ColliderData& area) {
                        return area.m_area != nullptr && WithinReach(area, other);
                    });
                });
            if (reached) {
                m_reachedAreas.push_back(other.m_area);
            }
        }
    }
}

void CollisionTask::ForgetComponent(const IComponent& comp) {
    // m_reachedAreas keeps its entries; its pointers are compared but not dereferenced.
    m_targets.Forget(comp);
    m_checkedColliders.Forget(comp);
}

ICollider* CollisionTask::CheckCollision() {
    using RectTransformExtensions::RectAgainstRoot;
    return m_targets.ForEach([this](ICollider& target) {
        // PtdGroundController sets this flag for the length of a fall, so overlaps passed on the
        // way down do not count.
        if (const PtdObject* owner = ColliderOwner(&target); owner != nullptr && owner->GetIsInAction()) {
            return false;
        }
        return m_checkedColliders.ForEach([this, &target](ICollider& candidate) {
            if (!IsColliderActive(candidate)) {
                return false;
            }
            for (const ColliderData& area : target.GetColliders()) {
                for (const ColliderData& other : candidate.GetColliders()) {
                    // The lookup also rejects a null other.m_area, as the constructor stores no
                    // null area, so it has to stay ahead of the Intersects call.
                    if (area.m_area == nullptr ||
                        std::find(m_reachedAreas.begin(), m_reachedAreas.end(), other.m_area) ==
                            m_reachedAreas.end() ||
                        !RectExt::Intersects(RectAgainstRoot(*area.m_area), RectAgainstRoot(*other.m_area))) {
                        continue;
                    }
                    const OnCollideData data{&target, area, &candidate, other};
                    // ShouldCollide sends events, so the order matters: the candidate is asked
                    // only if the target had no match, and at most one side fires for a pair.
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
