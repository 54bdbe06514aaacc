/*
 * Widens three-byte pixels to four-byte ones and copies out sub-rectangles, keeping the row order
 * in both, so row 0 stays the bottom row.
 */
#include "platform/media/rgb_image.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Texture ToTexture(const RgbImage& image) {
    Texture texture(image.width, image.height);
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    auto out = texture.GetRawData();
    for (std::size_t i = 0; i < count; ++i) {
        out[i * 4 + 0] = image.pixels[i * 3 + 0];
        out[i * 4 + 1] = image.pixels[i * 3 + 1];
        out[i * 4 + 2] = image.pixels[i * 3 + 2];
        out[i * 4 + 3] = 255;
    }
    return texture;
}

RgbImage Crop(const RgbImage& image, Rect area) {
    const auto clampTo = [](float v, int limit) {
        return std::clamp(static_cast<int>(std::lround(v)), 0, limit);
    };
    // The edges are rounded and clamped separately: from x = -3.2 to 10.6 in a picture 8 wide
    // gives x0 = 0 and x1 = 8. A rectangle wholly outside collapses to zero width or height and
    // copies no pixels.
    const int x0 = clampTo(area.XMin(), image.width);
    const int x1 = clampTo(area.XMax(), image.width);
    const int y0 = clampTo(area.YMin(), image.height);
    const int y1 = clampTo(area.YMax(), image.height);
    RgbImage out{x1 - x0, y1 - y0, {}};
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3);
    for (int y = y0; y < y1; ++y) {
        // Rows follow each other without padding; the offset is widened before multiplying so it
        // cannot overflow an int.
        const auto row = image.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * image.width + x0) * 3;
        out.pixels.insert(out.pixels.end(), row, row + static_cast<std::ptrdiff_t>(out.width) * 3);
    }
    return out;
}

} // namespace platform
