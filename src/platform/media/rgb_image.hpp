#pragma once

#include "platform/media/texture.hpp"

#include <cstdint>
#include <vector>

namespace platform {

// A picture of three bytes a pixel (r, g, b) without alpha, row 0 at the bottom as in textures: what
// reading the screen gives.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The same pixels as an opaque texture.
Texture ToTexture(const RgbImage& image);

} // namespace platform
