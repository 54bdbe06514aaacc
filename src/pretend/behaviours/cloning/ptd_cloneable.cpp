/*
 * Shows and hides pooled image copies in answer to events and keeps the saved record in step.
 * InitActive fills the pool, OnActiveEvent takes copies out or undoes the latest, and after each
 * such change SaveShown rewrites the list that OnLoaded reads. InitActive has to run before
 * OnLoaded, because restoring needs the pool's sprites and hidden copies.
 */
#include "pretend/behaviours/cloning/ptd_cloneable.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/behaviours/cloning/clone_sizing.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/saved_fields.hpp"

namespace Vantor::Pretend {

void PtdCloneable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_reference", m_reference);
    platform::Field(v, "m_cloneArea", m_cloneArea);
    platform::Field(v, "m_spriteFolders", m_spriteFolders);
    platform::Field(v, "m_maxCount", m_maxCount);
    platform::Field(v, "m_cloneEvs", m_cloneEvs);
    platform::Field(v, "m_undoEvs", m_undoEvs);
    platform::Field(v, "m_hasClonedEv", m_hasClonedEv);
    platform::Field(v, "m_clonedEv", m_clonedEv);
    platform::Field(v, "m_hasUndoneEv", m_hasUndoneEv);
    platform::Field(v, "m_undoneEv", m_undoneEv);
}

void PtdCloneable::InitActive(Core::ISceneStarter&, IGameController&) {
    m_pool.LoadSprites(GetRuntime()->GetResources(), m_spriteFolders);
    m_pool.Prepare(*GetRuntime(), m_reference, m_cloneArea != nullptr ? &m_cloneArea->GetNode() : nullptr,
                   m_maxCount);
}

bool PtdCloneable::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The first matching entry settles the event and returns true even when no copy is left;
    // nothing is then shown, saved or broadcast.
    for (const CloneableEv& clone : m_cloneEvs) {
        if (!clone.Matches(ev, scope)) {
            continue;
        }
        if (platform::Image* copy = m_pool.TakeFree()) {
            ShowClone(*copy, m_pool.FindSprite(ev.m_eventId), clone.m_nativeSizeRatio, clone.m_maxSize);
            // Saved before the broadcast, so whatever that event sets off finds the record up to
            // date.
            SaveShown();
            if (m_hasClonedEv) {
                BroadcastEvent(m_clonedEv);
            }
        }
        return true;
    }
    // Each matching entry undoes one copy, so two entries that match the same event hide two.
    for (const BaseReceiverEv& undo : m_undoEvs) {
        if (undo.Matches(ev, scope) && m_pool.UndoLatest()) {
            SaveShown();
            if (m_hasUndoneEv) {
                BroadcastEvent(m_undoneEv);
            }
        }
    }
    return false;
}

// Writes the whole list anew, so an undone copy drops out without a removal of its own.
void PtdCloneable::SaveShown() const {
    std::vector<std::string> values;
    for (const platform::Image* copy : m_pool.GetShown()) {
        values.push_back(SavedFields::Join(ClonePool::Describe(*copy)));
    }
    GetOwner()->GetObjectData().SetStrings(KeyOf(m_saveKey), values);
}

void PtdCloneable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    // Restoring in saved order rebuilds the shown stack, so a later undo hides the same copy as
    // before. Entries the pool refuses are skipped.
    for (const std::string& value : GetOwner()->GetObjectData().GetStrings(KeyOf(m_saveKey))) {
        m_pool.Restore(SavedFields::Split(value));
    }
}

} // namespace Vantor::Pretend
