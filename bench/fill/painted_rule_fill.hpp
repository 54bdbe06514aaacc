#pragma once

#include "coloring/fill_traversal.hpp"
#include "coloring/texture_type.hpp"
#include "platform/core/random.hpp"
#include "platform/media/texture.hpp"

#include <cstdint>
#include <vector>

namespace Mirabeck::Coloring::Bench {

// The textured fills' former traversal, a pixel at a time over the picture: breadth-first in the order of a
// queue that takes the neighbours right, left, up, down. `claim(index)` admits a fillable pixel and marks it,
// so it is claimed once; it runs when a pixel is queued, not when it is painted, so the painting order stays
// that of a queue which would hold duplicates while the queue never needs more than one entry per pixel. The
// seed must be fillable.
template <class Claim, class Paint>
void BreadthFirst(int width, int height, FillTraversal::Point start, std::vector<FillTraversal::Point>& queue,
                  Claim claim, Paint paint) {
    const std::size_t stride = static_cast<std::size_t>(width);
    auto visit = [&](int x, int y) {
        if (claim(static_cast<std::size_t>(y) * stride + x)) {
            queue.push_back({x, y});
        }
    };
    queue.clear();
    visit(start.x, start.y);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const FillTraversal::Point p = queue[head];
        paint(static_cast<std::size_t>(p.y) * stride + p.x);
        if (p.x + 1 < width) {
            visit(p.x + 1, p.y);
        }
        if (p.x > 0) {
            visit(p.x - 1, p.y);
        }
        if (p.y + 1 < height) {
            visit(p.x, p.y + 1);
        }
        if (p.y > 0) {
            visit(p.x, p.y - 1);
        }
    }
}

// The yardstick for the line-art outline rule: the game's solid traversal, the textured fills' former one
// and their paint, with outlines judged the way they were before, from the painted pixels (a channel byte
// above 102 is light) and a visited grid of its own. Its generator is seeded with a fixed number, which costs
// the same as a fresh one.
class PaintedRuleFill {
public:
    PaintedRuleFill(int width, int height)
        : m_width(width), m_height(height), m_visited(static_cast<std::size_t>(width) * height, 0) {
        m_points.reserve(m_visited.size());
    }

    void Fill(platform::Texture& texture, int x, int y, platform::Color color, TextureType style) {
        std::uint8_t* pixels = texture.GetRawData().data();
        auto fillable = [&](std::size_t index) {
            const std::uint8_t* p = pixels + index * 4;
            return m_visited[index] != m_stamp && (p[0] > kDarkMax || p[1] > kDarkMax || p[2] > kDarkMax);
        };
        if (++m_stamp == 0) {
            std::fill(m_visited.begin(), m_visited.end(), std::uint8_t{0});
            m_stamp = 1;
        }
        const std::size_t seed = static_cast<std::size_t>(y) * m_width + x;
        if (!fillable(seed)) {
            return;
        }
        const std::uint8_t paint[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
        auto write = [&](std::size_t index, std::uint8_t alpha) {
            m_visited[index] = m_stamp;
            std::uint8_t* p = pixels + index * 4;
            p[0] = paint[0];
            p[1] = paint[1];
            p[2] = paint[2];
            p[3] = alpha;
        };
        if (style == TextureType::Solid) {
            FillTraversal::Spans(m_width, m_height, {x, y}, m_segments, fillable,
                                 [&](std::size_t index) { write(index, paint[3]); });
            return;
        }
        platform::Random random(7);
        std::uint8_t pencilAlpha = Tenths(random);
        auto claim = [&](std::size_t index) {
            if (!fillable(index)) {
                return false;
            }
            m_visited[index] = m_stamp;
            return true;
        };
        BreadthFirst(m_width, m_height, {x, y}, m_points, claim, [&](std::size_t index) {
            const bool speck = random.Range(1, 100) > 89;
            if (style == TextureType::Pencil) {
                pencilAlpha = speck ? Tenths(random) : pencilAlpha;
                write(index, pencilAlpha);
            } else {
                write(index, speck ? Tenths(random) : paint[3]);
            }
        });
    }

private:
    static constexpr std::uint8_t kDarkMax = 102;

    static std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(channel * 255.0f + 0.5f); }
    static std::uint8_t Tenths(platform::Random& random) {
        return Byte(static_cast<float>(random.Range(1, 5)) * 0.1f);
    }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_visited;
    std::uint8_t m_stamp = 0;
    std::vector<FillTraversal::Point> m_points;
    std::vector<FillTraversal::Segment> m_segments;
};

} // namespace Mirabeck::Coloring::Bench
