#pragma once

#include "coloring/texture_type.hpp"
#include "platform/core/random.hpp"
#include "platform/media/texture.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace Mirabeck::Coloring::Testing {

// The fill written the plain way, as the yardstick for the game's fill: a queue and a visited grid made
// for every call, every light neighbour queued whether already seen or not, pixels read and written as
// float colours. Outlines are the dark pixels of the line art, a picture of the texture's size.
inline void ReferenceFill(platform::Texture& texture, const platform::Texture& lineArt, int x, int y,
                          platform::Color color, TextureType style,
                          const std::function<platform::Random()>& newGenerator) {
    const int width = texture.GetWidth();
    const int height = texture.GetHeight();
    auto valid = [&](int px, int py) {
        if (px < 0 || px >= width || py < 0 || py >= height) {
            return false;
        }
        const platform::Color c = lineArt.GetPixel(px, py);
        return c.r > 0.4f || c.g > 0.4f || c.b > 0.4f;
    };
    if (!valid(x, y) ||
        (style != TextureType::Solid && style != TextureType::Pencil && style != TextureType::Glitter)) {
        return;
    }
    struct Point {
        int x;
        int y;
    };
    const std::size_t area = static_cast<std::size_t>(width) * height;
    std::vector<Point> queue;
    queue.reserve(area);
    std::vector<std::uint8_t> visited(area, 0);
    queue.push_back({x, y});

    platform::Random random(0);
    float alpha = 0.0f;
    if (style != TextureType::Solid) {
        random = newGenerator();
        if (style == TextureType::Pencil) {
            alpha = static_cast<float>(random.Range(1, 5)) * 0.1f;
        }
    }
    for (std::size_t head = 0; head < queue.size();) {
        const Point p = queue[head++];
        if (queue.size() - head > area) {
            return;
        }
        const std::size_t index = static_cast<std::size_t>(p.y) * width + p.x;
        if (visited[index]) {
            continue;
        }
        platform::Color paint = color;
        if (style == TextureType::Pencil) {
            if (random.Range(1, 100) > 89) {
                alpha = static_cast<float>(random.Range(1, 5)) * 0.1f;
            }
            paint.a = alpha;
        } else if (style == TextureType::Glitter && random.Range(1, 100) > 89) {
            paint.a = static_cast<float>(random.Range(1, 5)) * 0.1f;
        }
        texture.SetPixel(p.x, p.y, paint);
        visited[index] = 1;
        const Point neighbours[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const Point n : neighbours) {
            if (valid(n.x, n.y)) {
                queue.push_back(n);
            }
        }
    }
}

} // namespace Mirabeck::Coloring::Testing
