/*
 * Places copies of a chosen sprite on target areas, taking them from a pool. InitActive fills the
 * pool and gives each target a pointer back to this component; a clone event then picks the sprite
 * and its sizing, and taps come in through ClonedOnTarget. Each drop and each successful undo
 * rewrites the saved list of shown copies in the owner's data. OnLoaded reads that list and places
 * the copies again through the same pool, without sending events.
 */
#include "pretend/behaviours/cloning/ptd_tap_cloneable_core.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/behaviours/cloning/clone_sizing.hpp"
#include "pretend/behaviours/cloning/ptd_tap_cloneable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/saved_fields.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdTapCloneableCore::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_tapCloneable", m_tapCloneable);
    platform::Field(v, "m_reference", m_reference);
    platform::Field(v, "m_spriteFolders", m_spriteFolders);
    platform::Field(v, "m_maxCount", m_maxCount);
    platform::Field(v, "m_cloneEvs", m_cloneEvs);
    platform::Field(v, "m_undoEvs", m_undoEvs);
    platform::Field(v, "m_spriteSelectedEv", m_spriteSelectedEv);
    platform::Field(v, "m_hasClonedEv", m_hasClonedEv);
    platform::Field(v, "m_clonedEv", m_clonedEv);
    platform::Field(v, "m_hasUndoneEv", m_hasUndoneEv);
    platform::Field(v, "m_undoneEv", m_undoneEv);
}

void PtdTapCloneableCore::InitActive(Core::ISceneStarter&, IGameController&) {
    m_pool.LoadSprites(GetRuntime()->GetResources(), m_spriteFolders);
    m_pool.Prepare(*GetRuntime(), m_reference, &GetNode(), m_maxCount);
    for (PtdTapCloneable* target : m_tapCloneable) {
        if (target != nullptr) {
            target->InitController(*this);
        }
    }
    // With no sprite selected, ClonedOnTarget ignores taps until a clone event has come.
    m_selectedSprite.reset();
}

// Clone filters are tried before undo filters and the first match ends the search, so an event
// that fits both only selects a sprite. The sprite is looked up by the id of the event, while the
// sizes come from the filter that matched.
bool PtdTapCloneableCore::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (const CloneableEv& clone : m_cloneEvs) {
        if (clone.Matches(ev, scope)) {
            m_selectedSprite = m_pool.FindSprite(ev.m_eventId);
            m_selectedMaxSize = clone.m_maxSize;
            m_nativeSizeRatio = clone.m_nativeSizeRatio;
            BroadcastEvent(m_spriteSelectedEv);
            return true;
        }
    }
    const bool undo = std::any_of(m_undoEvs.begin(), m_undoEvs.end(),
                                  [&](const BaseReceiverEv& filter) { return filter.Matches(ev, scope); });
    // A matching undo event counts as handled even when no copy is left to take back; only the
    // saving and the report depend on UndoLatest having succeeded.
    if (undo && m_pool.UndoLatest()) {
        SaveShown();
        if (m_hasUndoneEv) {
            BroadcastEvent(m_undoneEv);
        }
    }
    return undo;
}

void PtdTapCloneableCore::ClonedOnTarget(platform::RectTransform& area, platform::Vector2 pos) {
    // Tested before TakeFree, whose result is dereferenced at once. A tap refused here changes
    // nothing: no save and no event.
    if (!m_pool.HasFree() || m_selectedSprite == nullptr) {
        return;
    }
    platform::Image& copy = *m_pool.TakeFree();
    ShowClone(copy, m_selectedSprite, m_nativeSizeRatio, m_selectedMaxSize);
    // The parent is set before the position, because the point is worked out in the space of area
    // and would otherwise be applied under the old parent. SaveShown also finds the target by the
    // copy's parent, so it has to run after this.
    copy.GetNode().SetParent(&area.GetNode(), true);
    copy.GetRectTransform().SetAnchoredPosition(area.ScreenPointToLocalPoint(pos));
    SaveShown();
    if (m_hasClonedEv) {
        BroadcastEvent(m_clonedEv);
    }
}

void PtdTapCloneableCore::ForgetObject(PtdObject& obj) {
    m_pool.ForgetUnder(obj.GetNode());
}

void PtdTapCloneableCore::ForgetComponent(IComponent& comp) {
    // For a component of another type the cast gives null, and the call then replaces nulls with
    // null, which changes nothing. A match is overwritten rather than erased, since erasing would
    // shift the later targets.
    std::replace(m_tapCloneable.begin(), m_tapCloneable.end(), dynamic_cast<PtdTapCloneable*>(&comp),
                 static_cast<PtdTapCloneable*>(nullptr));
}

// Each copy as the index of the target it lies on, then the pool's fields.
void PtdTapCloneableCore::SaveShown() const {
    std::vector<std::string> values;
    for (const platform::Image* copy : m_pool.GetShown()) {
        const auto target = std::find_if(m_tapCloneable.begin(), m_tapCloneable.end(), [copy](const auto* t) {
            return t != nullptr && &t->GetNode() == copy->GetNode().GetParent();
        });
        // A copy whose parent is no target in the list has no index to be saved under, so it is
        // left out.
        if (target == m_tapCloneable.end()) {
            continue;
        }
        // The index goes first, where OnLoaded expects it: a copy on the third target starts with
        // "2", followed by the fields of the pool.
        std::vector<std::string> fields{std::to_string(target - m_tapCloneable.begin())};
        for (std::string& field : ClonePool::Describe(*copy)) {
            fields.push_back(std::move(field));
        }
        values.push_back(SavedFields::Join(fields));
    }
    // The whole list is replaced each time, so undoing the last copy stores an empty list and
    // nothing comes back on load.
    GetOwner()->GetObjectData().SetStrings(KeyOf(m_saveKey), values);
}

void PtdTapCloneableCore::OnLoaded() {
    PtdComponentActive::OnLoaded();
    for (const std::string& value : GetOwner()->GetObjectData().GetStrings(KeyOf(m_saveKey))) {
        std::vector<std::string> fields = SavedFields::Split(value);
        int target = 0;
        // The checks run in this order so that target is only used once it is parsed and in range.
        // With three targets, an entry starting with "2" is accepted if that target still exists,
        // while "3", "-1" or a word skips that entry and the loop goes on.
        if (fields.empty() || !SavedFields::ToInt(fields[0], target) || target < 0 ||
            target >= static_cast<int>(m_tapCloneable.size()) ||
            m_tapCloneable[static_cast<std::size_t>(target)] == nullptr) {
            continue;
        }
        // Restore gets the fields as Describe wrote them, so the index added by SaveShown has to
        // come off first.
        fields.erase(fields.begin());
        if (platform::Image* copy = m_pool.Restore(fields)) {
            // The saved place is the copy's on its target.
            copy->GetNode().SetParent(&m_tapCloneable[static_cast<std::size_t>(target)]->GetNode(), false);
        }
    }
}

} // namespace Vantor::Pretend
