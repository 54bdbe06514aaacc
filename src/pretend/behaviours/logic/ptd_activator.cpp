/*
 * Two components answer matching events by changing a node's active flag: one sets it to the
 * filter's value, the other inverts it. Both hand the event to the base class before testing their
 * own state, so a change made there already counts for the same event.
 */
#include "pretend/behaviours/logic/ptd_activator.hpp"

#include "platform/core/node.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

void PtdActivator::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_visibilityEv", m_visibilityEv);
}

bool PtdActivator::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!GetIsActive()) {
        return false;
    }
    const VisibilityEv* visibility = FirstMatch(m_visibilityEv, ev, scope);
    if (visibility == nullptr) {
        return false;
    }
    platform::Node& target =
        visibility->m_otherObject != nullptr ? *visibility->m_otherObject : GetOwner()->GetNode();
    // Set, not flipped, so repeating the event leaves the node as it is and still returns true.
    target.SetActive(visibility->m_flag);
    return true;
}

void PtdToggleActive::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_toggleEvs", m_toggleEvs);
}

bool PtdToggleActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    // One match is enough: two fitting filters flip the node once and do not cancel each other
    // out.
    if (!GetIsActive() || FirstMatch(m_toggleEvs, ev, scope) == nullptr) {
        return false;
    }
    platform::Node& owner = GetOwner()->GetNode();
    // Reads the node's own flag, the one SetActive writes, so each flip really changes it.
    owner.SetActive(!owner.IsActiveSelf());
    return true;
}

} // namespace Vantor::Pretend
