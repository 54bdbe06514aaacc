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
// The pixels inside the rectangle (pixels, origin bottom left), rounded to whole pixels and clamped to the
// picture.
RgbImage Crop(const RgbImage& image, Rect area);

} // namespace platform
