/*
 * Switches nodes on and off in answer to events, through two components. PtdActivator sets the
 * state named by the matching filter and records it under a key for each target, which OnLoaded
 * reads back; PtdToggleActive flips its owner and saves nothing.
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

bool PtdActivator::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const VisibilityEv* visibility = FirstMatch(m_visibilityEv, ev, scope);
    if (visibility == nullptr) {
        return false;
    }
    platform::Node& target = TargetOf(*visibility);
    target.SetActive(visibility->m_flag);
    GetOwner()->GetObjectData().InsertPair(KVData(SaveKey(target), visibility->m_flag ? 1 : 0));
    return true;
}

void PtdActivator::OnLoaded() {
    PtdComponentActive::OnLoaded();
    // Goes through the filters, because a saved key can only be rebuilt from its target. A target
    // with no saved value keeps the state it has in the scene.
    for (const VisibilityEv& visibility : m_visibilityEv) {
        platform::Node& target = TargetOf(visibility);
        int shown = 0;
        if (GetOwner()->GetObjectData().TryGetInt(SaveKey(target), shown)) {
            // Any saved number other than 1 hides the node.
            target.SetActive(shown == 1);
        }
    }
}

platform::Node& PtdActivator::TargetOf(const VisibilityEv& visibility) const {
    return visibility.m_otherObject != nullptr ? *visibility.m_otherObject : GetOwner()->GetNode();
}

std::string PtdActivator::SaveKey(const platform::Node& target) const {
    // The node name is part of the key: a target called Door is saved under the component's key
    // followed by ":Door". Renaming a node therefore cuts it off from its saved state.
    return KeyOf(m_shownKey) + ":" + target.GetName();
}

void PtdToggleActive::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_toggleEvs", m_toggleEvs);
}

bool PtdToggleActive::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // Only the fact of a match counts here; the filter itself carries no state to set.
    if (FirstMatch(m_toggleEvs, ev, scope) == nullptr) {
        return false;
    }
    platform::Node& owner = GetOwner()->GetNode();
    owner.SetActive(!owner.IsActiveSelf());
    return true;
}

} // namespace Vantor::Pretend
