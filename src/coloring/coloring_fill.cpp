#include "coloring/coloring_fill.hpp"

#include "platform/media/texture.hpp"
#include "util/math_extensions.hpp"

#include <utility>

namespace Mirabeck::Coloring {
namespace {

constexpr int kRandomLow = 1;
constexpr int kRandomHigh = 100; // draws 1 to 99
constexpr int kSpeckAbove = 89;
constexpr int kOpacityLow = 1;

// The largest channel byte that still counts as dark: byte / 255 in single precision not above the
// threshold, so byte 102 (exactly 0.4) is dark.
constexpr std::uint8_t DarkestLightBoundary() {
    int byte = 0;
    while (byte < 255 && static_cast<float>(byte + 1) / 255.0f <= ColoringFill::m_borderTreshold) {
        ++byte;
    }
    return static_cast<std::uint8_t>(byte);
}
constexpr std::uint8_t kDarkMax = DarkestLightBoundary();

bool IsLight(const std::uint8_t* pixel) {
    return pixel[0] > kDarkMax || pixel[1] > kDarkMax || pixel[2] > kDarkMax;
}

void Write(std::uint8_t* pixel, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    pixel[0] = r;
    pixel[1] = g;
    pixel[2] = b;
    pixel[3] = a;
}

} // namespace

ColoringFill::ColoringFill() : ColoringFill([] { return Vantor::MathExtensions::GetRandom(); }) {}

ColoringFill::ColoringFill(GeneratorSource newGenerator) : m_newGenerator(std::move(newGenerator)) {
    // Opacity k tenths, computed in single precision as the integer times 0.1.
    for (int k = kOpacityLow; k < kOpacitySteps; ++k) {
        m_opacity[k] = ToRgba({0.0f, 0.0f, 0.0f, static_cast<float>(k) * 0.1f}).a;
    }
}

ColoringFill::Rgba ColoringFill::ToRgba(platform::Color color) {
    m_probe.SetPixel(0, 0, color);
    const std::span<const std::uint8_t> bytes = m_probe.GetRawData();
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void ColoringFill::Fill(platform::Texture& texture, int x, int y, platform::Color color,
                        TextureType colorTexture) {
    const int width = texture.GetWidth();
    const int height = texture.GetHeight();
    if (x < 0 || x >= width || y < 0 || y >= height) {
        return;
    }
    std::uint8_t* pixels = texture.GetRawData().data();
    const std::size_t seed = static_cast<std::size_t>(y) * width + x;
    if (!IsLight(pixels + seed * 4)) {
        return;
    }
    const Rgba rgba = ToRgba(color);
    switch (colorTexture) {
    case TextureType::Solid:
        Prepare(width, height);
        FillLoopSolid(pixels, {x, y}, rgba);
        break;
    case TextureType::Pencil:
        Prepare(width, height);
        FillLoopPencil(pixels, {x, y}, rgba);
        break;
    case TextureType::Glitter:
        Prepare(width, height);
        FillLoopGlitter(pixels, {x, y}, rgba);
        break;
    }
}

void ColoringFill::Prepare(int width, int height) {
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        m_visited.assign(count, 0);
        m_points.clear();
        m_points.shrink_to_fit();
        m_points.reserve(count);
        m_stamp = 0;
    }
    m_points.clear();
    if (++m_stamp == 0) {
        std::fill(m_visited.begin(), m_visited.end(), std::uint8_t{0});
        m_stamp = 1;
    }
}

bool ColoringFill::IsFillable(const std::uint8_t* pixels, std::size_t index) const {
    return m_visited[index] != m_stamp && IsLight(pixels + index * 4);
}

// Span fill: paints the same 4-connected set as the breadth-first loop, a row run at a time. Solid
// paint draws no random numbers, so the painting order does not matter. A segment says that row
// y - dy was painted from left to right; popping it explores row y there, and only the overhang of a
// new run beyond that range is looked at again in the direction it came from.
void ColoringFill::FillLoopSolid(std::uint8_t* pixels, Point start, Rgba color) {
    const std::size_t width = static_cast<std::size_t>(m_width);
    auto push = [&](int y, int left, int right, int dy) {
        if (y + dy >= 0 && y + dy < m_height) {
            m_segments.push_back({y, left, right, dy});
        }
    };
    m_segments.clear();
    push(start.y, start.x, start.x, 1);
    push(start.y + 1, start.x, start.x, -1);
    while (!m_segments.empty()) {
        const Segment s = m_segments.back();
        m_segments.pop_back();
        const int y = s.y + s.dy;
        const std::size_t row = static_cast<std::size_t>(y) * width;
        auto fillable = [&](int x) { return IsFillable(pixels, row + x); };
        auto paint = [&](int x) {
            m_visited[row + x] = m_stamp;
            Write(pixels + (row + x) * 4, color.r, color.g, color.b, color.a);
        };
        int x = s.left;
        while (x >= 0 && fillable(x)) {
            paint(x--);
        }
        bool inRun = x < s.left;
        int runLeft = x + 1;
        if (inRun) {
            if (runLeft < s.left) {
                push(y, runLeft, s.left - 1, -s.dy);
            }
            x = s.left + 1;
        }
        while (true) {
            if (inRun) {
                while (x < m_width && fillable(x)) {
                    paint(x++);
                }
                push(y, runLeft, x - 1, s.dy);
                if (x > s.right + 1) {
                    push(y, s.right + 1, x - 1, -s.dy);
                }
            }
            for (++x; x <= s.right && !fillable(x); ++x) {
            }
            if (x > s.right) {
                break;
            }
            runLeft = x;
            inRun = true;
        }
    }
}

void ColoringFill::FillLoopPencil(std::uint8_t* pixels, Point start, Rgba color) {
    platform::Random random = m_newGenerator();
    std::uint8_t alpha = m_opacity[random.Range(kOpacityLow, kOpacitySteps)];
    FillBreadthFirst(pixels, start, [&](std::uint8_t* pixel) {
        if (random.Range(kRandomLow, kRandomHigh) > kSpeckAbove) {
            alpha = m_opacity[random.Range(kOpacityLow, kOpacitySteps)];
        }
        Write(pixel, color.r, color.g, color.b, alpha);
    });
}

void ColoringFill::FillLoopGlitter(std::uint8_t* pixels, Point start, Rgba color) {
    platform::Random random = m_newGenerator();
    FillBreadthFirst(pixels, start, [&](std::uint8_t* pixel) {
        if (random.Range(kRandomLow, kRandomHigh) <= kSpeckAbove) {
            Write(pixel, color.r, color.g, color.b, color.a);
        } else {
            Write(pixel, color.r, color.g, color.b, m_opacity[random.Range(kOpacityLow, kOpacitySteps)]);
        }
    });
}

// Breadth-first in the order of a queue that takes the neighbours right, left, up, down. A pixel is
// marked when it is queued, not when it is painted: the painting order stays that of a queue which
// would hold duplicates, and the queue never needs more than one entry per pixel.
template <class ChooseColor>
void ColoringFill::FillBreadthFirst(std::uint8_t* pixels, Point start, ChooseColor choose) {
    const std::size_t width = static_cast<std::size_t>(m_width);
    auto visit = [&](int x, int y) {
        const std::size_t index = static_cast<std::size_t>(y) * width + x;
        if (IsFillable(pixels, index)) {
            m_visited[index] = m_stamp;
            m_points.push_back({x, y});
        }
    };
    m_visited[static_cast<std::size_t>(start.y) * width + start.x] = m_stamp;
    m_points.push_back(start);
    for (std::size_t head = 0; head < m_points.size(); ++head) {
        const Point p = m_points[head];
        choose(pixels + (static_cast<std::size_t>(p.y) * width + p.x) * 4);
        if (p.x + 1 < m_width) {
            visit(p.x + 1, p.y);
        }
        if (p.x > 0) {
            visit(p.x - 1, p.y);
        }
        if (p.y + 1 < m_height) {
            visit(p.x, p.y + 1);
        }
        if (p.y > 0) {
            visit(p.x, p.y - 1);
        }
    }
}

} // namespace Mirabeck::Coloring
