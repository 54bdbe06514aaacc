#pragma once

#include "pretend/behaviours/alignment/c_allignable.hpp"

#include <span>
#include <vector>

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// Spreads rectangles side by side in a row centred on x = 0, in order of their x, each at half its own
// height.
class CAlligner {
public:
    CAlligner(std::span<platform::RectTransform* const> rTransforms, float time, float spacing);

    void Arrange(float dt);
    static float GetY(const platform::RectTransform& rt);

private:
    std::vector<CAllignable> m_units;
};

} // namespace Vantor::Pretend
