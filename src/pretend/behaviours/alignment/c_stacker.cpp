/*
 * Computes one slot per rectangle in the constructor by stepping a running position, then lets
 * Arrange advance every glide to its slot.
 */
#include "pretend/behaviours/alignment/c_stacker.hpp"

#include "platform/core/rect_transform.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

CStacker::CStacker(std::span<platform::RectTransform* const> rTransforms, platform::Vector2 startPos,
                   int axis, int direction, float spacing, float time) {
    platform::Vector2 slot = startPos;
    m_units.reserve(rTransforms.size());
    for (platform::RectTransform* rt : rTransforms) {
        // The slot is used before it moves on, so the first item lands exactly on startPos. Sizes
        // 40 and 60 with direction 1 and spacing 5 from 0 give slots 0 and 45.
        m_units.emplace_back(*rt, slot, time);
        const platform::Vector2 size = RectTransformExtensions::Size(*rt);
        if (axis == 0) {
            slot.x += size.x * static_cast<float>(direction) + spacing;
        } else {
            slot.y += size.y * static_cast<float>(direction) + spacing;
        }
    }
}

void CStacker::Arrange(float dt) {
    for (CAllignable& unit : m_units) {
        unit.Arrange(dt);
    }
}

} // namespace Vantor::Pretend
