/*
 * Moves the owner under the parent named by the first matching entry of m_attachEvs and writes
 * that entry's event id to the owner's record. On load ProvideData turns the id back into the
 * entry's area, so changing an event id breaks the link with records that hold the old one.
 */
#include "pretend/core/drag/ptd_attachable.hpp"

#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/save_keys.hpp"
#include "tween/c_tween_move.hpp"
#include "util/string_ext.hpp"

namespace Vantor::Pretend {

void PtdAttachable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_attachEvs", m_attachEvs);
}

bool PtdAttachable::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (const AttachEv& a : m_attachEvs) {
        if (!a.Matches(ev, scope)) {
            continue;
        }
        PtdObject& owner = *GetOwner();
        // A refused attach ends the search: later entries are not tried and the record stays as it
        // was.
        if (!owner.TryAttachTo(a.m_parent, a.m_parentArea, true)) {
            return false;
        }
        // The record names one placement at a time; PtdStickable drops the StickToOther pair in
        // the same way when it sticks.
        owner.GetObjectData().RemovePair(SaveKeys::ColliderArea);
        owner.GetObjectData().InsertPair(KVData(std::string(m_attachKey.GetName()), a.m_eventId));
        if (a.m_glideTime > 0.0f) {
            owner.GetTweener().PlayOnly({std::make_shared<Tween::CTweenMove>(
                owner.GetNode(), platform::Vector2{}, a.m_glideTime, Tween::Easing::OutQuad)});
        }
        BroadcastEvent(a.m_onAttachedEv);
        return true;
    }
    return false;
}

std::optional<ParentAreaData> PtdAttachable::ProvideData(const SaveObjectData& data) {
    std::string eventId;
    if (!StringExt::IsEqual(GetOwner()->GetObjectId(), data.id) ||
        !data.TryGetString(SaveKeys::StickToOther, eventId)) {
        return std::nullopt;
    }
    for (const AttachEv& a : m_attachEvs) {
        if (StringExt::IsEqual(a.m_eventId, eventId)) {
            return ParentAreaData{a.m_parentArea};
        }
    }
    return std::nullopt;
}

void PtdAttachable::ForgetObject(PtdObject& obj) {
    for (AttachEv& a : m_attachEvs) {
        // The area can lie inside the lost object even when the parent is another one, so both are
        // tested and both are cleared.
        if (a.m_parent == &obj || (a.m_parentArea != nullptr && obj.Encloses(&a.m_parentArea->GetNode()))) {
            a.m_parent = nullptr;
            a.m_parentArea = nullptr;
        }
    }
}

} // namespace Vantor::Pretend
