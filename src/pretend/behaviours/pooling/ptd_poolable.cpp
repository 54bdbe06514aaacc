/*
 * Hands out objects from a fixed list on request and takes them back once they are marked
 * destroyed, so the same objects are used again. OnActiveEvent releases the next waiting item, and
 * UpdateComponent looks for marked ones and returns them to their origin. The ids of released
 * items are kept in the owner's object data, from which OnLoaded releases them again.
 */
#include "pretend/behaviours/pooling/ptd_poolable.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "util/string_ext.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdPoolable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_poolEvs", m_poolEvs);
    platform::Field(v, "m_items", m_items);
    platform::Field(v, "m_hasRetainEv", m_hasRetainEv);
    platform::Field(v, "m_retainEv", m_retainEv);
    platform::Field(v, "m_hasRunOutEv", m_hasRunOutEv);
    platform::Field(v, "m_runOutEv", m_runOutEv);
    platform::Field(v, "m_showOnStart", m_showOnStart);
}

void PtdPoolable::InitActive(Core::ISceneStarter&, IGameController&) {
    // Empty entries must go before the loop, as InitPoolItem and the later methods dereference
    // m_item unchecked.
    std::erase_if(m_items, [](const PoolItemData& item) { return item.m_item == nullptr; });
    for (PoolItemData& item : m_items) {
        item.InitPoolItem();
        item.m_item->GetNode().SetActive(m_showOnStart);
    }
}

bool PtdPoolable::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (std::none_of(m_poolEvs.begin(), m_poolEvs.end(),
                     [&](const PoolableEv& f) { return f.Matches(ev, scope); })) {
        return false;
    }
    ReleaseItem();
    return true;
}

void PtdPoolable::ReleaseItem() {
    // The first waiting item in list order is taken, so a returned item is handed out again ahead
    // of those listed after it.
    const auto waiting =
        std::find_if(m_items.begin(), m_items.end(), [](const PoolItemData& i) { return !i.IsReleased; });
    if (waiting == m_items.end()) {
        return;
    }
    waiting->Release();
    GetOwner()->GetObjectData().AddPairWithValue(KeyOf(m_releaseKey), waiting->m_item->GetObjectId());
    BroadcastEvent(waiting->m_onReleaseEv);
    // Sent along with the last release and not on the next request: with three items waiting, the
    // third request brings it and a fourth sends nothing.
    if (m_hasRunOutEv &&
        std::all_of(m_items.begin(), m_items.end(), [](const PoolItemData& i) { return i.IsReleased; })) {
        BroadcastEvent(m_runOutEv);
    }
}

void PtdPoolable::UpdateComponent(float dt) {
    (void)dt;
    for (PoolItemData& item : m_items) {
        // A waiting object can be binned too (it may be dragged before it is released): it returns as well.
        if (!item.m_item->GetIsDestroyed()) {
            continue;
        }
        // The mark is cleared so that the next update does not take the item back a second time.
        item.m_item->SetIsDestroyed(false);
        item.Retain(m_showOnStart);
        // Taken off the stored list, so a later load leaves this item waiting.
        GetOwner()->GetObjectData().RemovePairWithValue(KeyOf(m_releaseKey), item.m_item->GetObjectId());
        if (m_hasRetainEv) {
            BroadcastEvent(m_retainEv);
        }
    }
}

void PtdPoolable::ForgetObject(PtdObject& obj) {
    std::erase_if(m_items, [&obj](const PoolItemData& item) { return item.m_item == &obj; });
    // The remaining items may have started under the object that goes, so their origins must drop
    // their pointers to it.
    for (PoolItemData& item : m_items) {
        item.m_origin.Forget(obj);
    }
}

void PtdPoolable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    for (const std::string& id : GetOwner()->GetObjectData().GetStrings(KeyOf(m_releaseKey))) {
        const auto item = std::find_if(m_items.begin(), m_items.end(), [&](const PoolItemData& i) {
            // Skipping released items lets a repeated id release a different item each time: two
            // stored entries of one id release two items that share it.
            return !i.IsReleased && StringExt::IsEqual(i.m_item->GetObjectId(), id);
        });
        if (item != m_items.end()) {
            // Released directly and not through ReleaseItem, which would store the id a second
            // time and broadcast the events again.
            item->Release();
        }
    }
}

} // namespace Vantor::Pretend
