/*
 * Makes a collider area at run time from another rectangle's current size and returns it paired
 * with its id.
 */
#include "pretend/core/collision/runtime_collider_data.hpp"

#include "platform/core/node.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

std::optional<ColliderData> RuntimeColliderData::Generate() const {
    if (m_reference == nullptr || m_parent == nullptr) {
        return std::nullopt;
    }
    platform::RectTransform& area = m_parent->GetNode().CreateChild(m_id).GetRectTransform();
    const platform::Vector2 refSize = RectTransformExtensions::Size(*m_reference);
    const platform::Vector2 newSize{refSize.x * m_sizeMultiplier.x, refSize.y * m_sizeMultiplier.y};
    RectTransformExtensions::SetSize(area, newSize);
    // Half the height difference lines up one edge with the reference-sized box: a reference
    // height of 200 and a new height of 50 give y = -75 for Bottom and 75 for Top.
    float y = 0.0f;
    if (m_anchor == AnchorType::Bottom) {
        y = (newSize.y - refSize.y) / 2.0f;
    } else if (m_anchor == AnchorType::Top) {
        y = (refSize.y - newSize.y) / 2.0f;
    }
    area.SetAnchoredPosition({0.0f, y});
    return ColliderData(m_id, &area);
}

} // namespace Vantor::Pretend
