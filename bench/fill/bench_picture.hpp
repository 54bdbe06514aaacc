#pragma once

#include "platform/media/texture.hpp"

#include <cmath>
#include <cstdint>

namespace Mirabeck::Coloring::Bench {

// Line art at picture size: white paper with small closed black rings (3 px thick) on a 128 px grid,
// so that the paper around them is one area reaching every edge. With a frame, a closed square whose
// inside is a tenth of the picture cuts that area off; FrameSeed() lies inside it.
inline platform::Texture RingPicture(int width, int height, bool withFrame) {
    platform::Texture texture(width, height);
    const auto raw = texture.GetRawData();
    const int frameSize = withFrame ? static_cast<int>(std::sqrt(0.1 * width * height)) : 0;
    const int frameLeft = width / 8;
    const int frameBottom = height / 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = (x % 128) - 64;
            const int dy = (y % 128) - 64;
            const int d2 = dx * dx + dy * dy;
            const bool ring = d2 >= 13 * 13 && d2 <= 16 * 16;
            const int fx = x - frameLeft;
            const int fy = y - frameBottom;
            const bool inFrameBox =
                withFrame && fx >= -2 && fx < frameSize + 2 && fy >= -2 && fy < frameSize + 2;
            const bool frame = inFrameBox && (fx < 0 || fy < 0 || fx >= frameSize || fy >= frameSize);
            std::uint8_t* p = &raw[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = p[1] = p[2] = ring || frame ? 0 : 255;
            p[3] = 255;
        }
    }
    return texture;
}

struct Seed {
    int x;
    int y;
};
// On the paper, clear of every ring.
constexpr Seed PaperSeed() {
    return {0, 0};
}
inline Seed FrameSeed(const platform::Texture& texture) {
    return {texture.GetWidth() / 8, texture.GetHeight() / 8};
}

} // namespace Mirabeck::Coloring::Bench
