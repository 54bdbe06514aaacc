/*
 * Tests a trigger against a pair of area ids. Both patterns must match, each by its own
 * comparison, and the order counts: swapped ids are another pair.
 */
#include "pretend/core/events/collision_evs.hpp"

#include "util/string_ext.hpp"

namespace Vantor::Pretend {

bool CollisionData::Matches(const OnCollideData& data) const {
    return Matches(data.m_colliderData.m_id, data.m_otherColliderData.m_id);
}

bool CollisionData::Matches(std::string_view colliderId, std::string_view otherId) const {
    return StringExt::Matches(colliderId, m_colliderId, m_comparisonCollider) &&
           StringExt::Matches(otherId, m_otherColliderId, m_comparisonOther);
}

} // namespace Vantor::Pretend
