/*
 * Remembers where an object started and puts it back there, and switches a pool item between
 * waiting and released. Record must run before Restore, since Retain relies on the stored
 * placement.
 */
#include "pretend/behaviours/pooling/pool_item_data.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

namespace RTE = RectTransformExtensions;

void OriginPlacement::Record(PtdObject& obj) {
    platform::RectTransform& rt = obj.GetRootTransform();
    m_originPos = RTE::Pos(rt);
    m_originRotation = RTE::Rotation(rt);
    m_originParent = obj.GetParent();
    m_originTrasformParent = obj.GetNode().GetParent();
}

void OriginPlacement::Restore(PtdObject& obj) const {
    // The parent is restored first, because the anchored position set below is relative to it.
    obj.TryAttachTo(m_originParent,
                    m_originTrasformParent != nullptr ? &m_originTrasformParent->GetRectTransform() : nullptr,
                    false);
    platform::RectTransform& rt = obj.GetRootTransform();
    RTE::SetPos(rt, m_originPos);
    RTE::SetRotation(rt, m_originRotation);
}

void OriginPlacement::Forget(const PtdObject& gone) {
    if (m_originParent == &gone) {
        m_originParent = nullptr;
    }
    // The recorded node may lie anywhere inside the object that goes, so it is tested by enclosure
    // and not by equality.
    if (gone.Encloses(m_originTrasformParent)) {
        m_originTrasformParent = nullptr;
    }
}

void PoolItemData::Release() {
    m_item->GetNode().SetActive(true);
    IsReleased = true;
}

void PoolItemData::Retain(bool showOnStart) {
    m_origin.Restore(*m_item);
    // The origin holds no scale, so the item returns at scale 1 whatever it had at the start.
    RTE::SetScale(m_item->GetRootTransform(), platform::Vector2{1.0f, 1.0f});
    m_item->GetNode().SetActive(showOnStart);
    IsReleased = false;
}

} // namespace Vantor::Pretend
