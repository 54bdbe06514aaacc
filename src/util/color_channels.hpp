#pragma once

#include "platform/core/math.hpp"

#include <algorithm>
#include <cstddef>
#include <span>

namespace Vantor {

// color with its first rgba.size() channels (r, g, b, a) replaced; at most four are read.
inline platform::Color WithChannels(platform::Color color, std::span<const float> rgba) {
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < std::min<std::size_t>(rgba.size(), 4); ++i) {
        *channels[i] = rgba[i];
    }
    return color;
}

inline platform::Color WithAlpha(platform::Color color, float alpha) {
    color.a = alpha;
    return color;
}

} // namespace Vantor
