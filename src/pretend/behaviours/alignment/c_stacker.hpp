#pragma once

#include "pretend/behaviours/alignment/c_allignable.hpp"

#include <span>
#include <vector>

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// Stacks rectangles one after another along one axis from a start slot, in the given order.
class CStacker {
public:
    // axis: 0 = x, 1 = y. Each slot moves on by the item's size on the axis times direction, plus spacing.
    CStacker(std::span<platform::RectTransform* const> rTransforms, platform::Vector2 startPos, int axis,
             int direction, float spacing, float time);

    void Arrange(float dt);

private:
    std::vector<CAllignable> m_units;
};

} // namespace Vantor::Pretend
