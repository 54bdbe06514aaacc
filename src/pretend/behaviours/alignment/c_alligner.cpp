/*
 * Works out the slots of a centred row once, in the constructor, and gives each rectangle its own
 * glide to its slot. Arrange then only advances those glides, so later changes of width or spacing
 * do not move the slots.
 */
#include "pretend/behaviours/alignment/c_alligner.hpp"

#include "platform/core/rect_transform.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

namespace RTE = RectTransformExtensions;

CAlligner::CAlligner(std::span<platform::RectTransform* const> rTransforms, float time, float spacing) {
    std::vector<platform::RectTransform*> sorted(rTransforms.begin(), rTransforms.end());
    // Stable, so rectangles with equal x keep the order they were given in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const platform::RectTransform* a, const platform::RectTransform* b) {
                         return RTE::X(*a) < RTE::X(*b);
                     });
    float total = 0.0f;
    for (const platform::RectTransform* rt : sorted) {
        total += RTE::Width(*rt);
    }
    if (!sorted.empty()) {
        total += spacing * static_cast<float>(sorted.size() - 1);
    }
    // Widths 100 and 50 with spacing 10 total 160: x starts at -80, the first centre is -30, x
    // moves to 30 and the second centre is 55.
    float x = -total / 2.0f;
    m_units.reserve(sorted.size());
    for (platform::RectTransform* rt : sorted) {
        const float width = RTE::Width(*rt);
        m_units.emplace_back(*rt, platform::Vector2{x + width / 2.0f, GetY(*rt)}, time);
        x += width + spacing;
    }
}

float CAlligner::GetY(const platform::RectTransform& rt) {
    return RTE::Height(rt) / 2.0f;
}

void CAlligner::Arrange(float dt) {
    for (CAllignable& unit : m_units) {
        unit.Arrange(dt);
    }
}

} // namespace Vantor::Pretend
