#include "coloring/coloring_fill.hpp"

#include "platform/media/texture.hpp"
#include "util/math_extensions.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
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

} // namespace

// The rows of the visited grid read eight cells a word and the picture painted a run at a time, with the
// grid, the picture and the stamp held here rather than behind `this`, so that the byte stores of painting
// do not make the compiler load them again.
class ColoringFill::SolidRuns {
public:
    SolidRuns(std::uint8_t* cells, std::uint8_t* pixels, std::uint8_t stamp, std::uint32_t paint)
        : m_cells(cells), m_pixels(pixels), m_stamp(stamp), m_stamps(kOnes * stamp), m_paint(paint) {}

    int OpenEnd(std::size_t row, int x, int end) const {
        const std::uint8_t* cells = m_cells + row;
        for (; x + kWord <= end; x += kWord) {
            if (const std::uint64_t closed = Closed(Load(cells + x))) {
                return x + std::countr_zero(closed) / 8;
            }
        }
        while (x < end && IsOpen(cells[x])) {
            ++x;
        }
        return x;
    }
    int OpenStart(std::size_t row, int x) const {
        const std::uint8_t* cells = m_cells + row;
        for (; x + 1 >= kWord; x -= kWord) {
            if (const std::uint64_t closed = Closed(Load(cells + x + 1 - kWord))) {
                return x + 1 - kWord + (63 - std::countl_zero(closed)) / 8 + 1;
            }
        }
        while (x >= 0 && IsOpen(cells[x])) {
            --x;
        }
        return x + 1;
    }
    int ClosedEnd(std::size_t row, int x, int end) const {
        const std::uint8_t* cells = m_cells + row;
        for (; x + kWord <= end; x += kWord) {
            if (const std::uint64_t open = ~Closed(Load(cells + x)) & kHighs) {
                return x + std::countr_zero(open) / 8;
            }
        }
        while (x < end && !IsOpen(cells[x])) {
            ++x;
        }
        return x;
    }
    void Paint(std::size_t row, int left, int right) {
        const std::size_t first = row + static_cast<std::size_t>(left);
        const std::size_t count = static_cast<std::size_t>(right - left);
        std::memset(m_cells + first, m_stamp, count);
        std::uint8_t* pixel = m_pixels + first * 4;
        std::uint32_t differs = 0;
        for (std::size_t i = 0; i < count; ++i, pixel += 4) {
            std::uint32_t old;
            std::memcpy(&old, pixel, 4);
            differs |= old ^ m_paint;
            std::memcpy(pixel, &m_paint, 4);
        }
        m_changed |= differs != 0;
        m_first = std::min(m_first, first);
        m_last = std::max(m_last, first + count - 1);
    }

    bool Changed() const { return m_changed; }
    std::size_t First() const { return m_first; }
    std::size_t Last() const { return m_last; }

private:
    static constexpr int kWord = 8;
    static constexpr std::uint64_t kOnes = 0x0101010101010101u;
    static constexpr std::uint64_t kLows = 0x7f7f7f7f7f7f7f7fu;
    static constexpr std::uint64_t kHighs = 0x8080808080808080u;

    static std::uint64_t Load(const std::uint8_t* cells) {
        static_assert(std::endian::native == std::endian::little, "cell words are read low byte first");
        std::uint64_t word;
        std::memcpy(&word, cells, sizeof word);
        return word;
    }
    // The high bit of every zero byte, and of no other.
    static std::uint64_t ZeroBytes(std::uint64_t word) { return ~(((word & kLows) + kLows) | word | kLows); }
    // The high bit of every cell that is an outline or visited in this fill.
    std::uint64_t Closed(std::uint64_t cells) const {
        static_assert(kOutline == 0xff, "outline cells are the ones whose complement is zero");
        return ZeroBytes(cells ^ m_stamps) | ZeroBytes(~cells);
    }
    bool IsOpen(std::uint8_t cell) const { return cell != m_stamp && cell != kOutline; }

    std::uint8_t* m_cells;
    std::uint8_t* m_pixels;
    std::uint8_t m_stamp;
    std::uint64_t m_stamps;
    std::uint32_t m_paint;
    bool m_changed = false;
    std::size_t m_first = std::numeric_limits<std::size_t>::max();
    std::size_t m_last = 0;
};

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

void ColoringFill::SetLineArt(const platform::Texture& lineArt) {
    m_width = lineArt.GetWidth();
    m_height = lineArt.GetHeight();
    const auto width = static_cast<std::size_t>(m_width);
    const std::size_t count = width * m_height;
    const std::uint8_t* pixels = lineArt.GetRawData().data();
    m_cells.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_cells[i] = IsLight(pixels + i * 4) ? 0 : kOutline;
    }
    m_stamp = 0;

    m_bitStride = (width + 1 + 63) / 64 * 64;
    const std::size_t rowWords = m_bitStride / 64;
    const std::size_t bits = m_bitStride * (static_cast<std::size_t>(m_height) + 2);
    m_outlineBits.assign(bits / 64, 0);
    std::fill_n(m_outlineBits.begin(), rowWords, ~std::uint64_t{0});
    std::fill_n(m_outlineBits.end() - static_cast<std::ptrdiff_t>(rowWords), rowWords, ~std::uint64_t{0});
    for (int y = 0; y < m_height; ++y) {
        const std::size_t row = (static_cast<std::size_t>(y) + 1) * m_bitStride;
        for (std::size_t x = 0; x < m_bitStride; ++x) {
            const bool blocked = x >= width || m_cells[y * width + x] == kOutline;
            m_outlineBits[(row + x) / 64] |= static_cast<std::uint64_t>(blocked) << ((row + x) % 64);
        }
    }
    m_claimedBits.resize(m_outlineBits.size());
    m_alphas.resize(bits);
}

bool ColoringFill::Fill(platform::Texture& texture, int x, int y, platform::Color color,
                        TextureType colorTexture) {
    m_paintedFirst = 1;
    m_paintedLast = 0;
    if (texture.GetWidth() != m_width || texture.GetHeight() != m_height || x < 0 || x >= m_width || y < 0 ||
        y >= m_height) {
        return false;
    }
    if (m_cells[static_cast<std::size_t>(y) * m_width + x] == kOutline) {
        return false;
    }
    std::uint8_t* pixels = texture.GetRawData().data();
    const Rgba rgba = ToRgba(color);
    switch (colorTexture) {
    case TextureType::Solid:
        NextStamp();
        return FillLoopSolid(pixels, {x, y}, rgba);
    case TextureType::Pencil:
        return FillLoopPencil(pixels, {x, y}, rgba);
    case TextureType::Glitter:
        return FillLoopGlitter(pixels, {x, y}, rgba);
    }
    return false;
}

platform::Texture::Rows ColoringFill::GetChangedRows() const {
    if (m_paintedFirst > m_paintedLast || m_width <= 0) {
        return {};
    }
    const auto width = static_cast<std::size_t>(m_width);
    const int first = static_cast<int>(m_paintedFirst / width);
    return {first, static_cast<int>(m_paintedLast / width) - first + 1};
}

void ColoringFill::NextStamp() {
    if (++m_stamp == kOutline) {
        std::replace_if(
            m_cells.begin(), m_cells.end(), [](std::uint8_t cell) { return cell != kOutline; },
            std::uint8_t{0});
        m_stamp = 1;
    }
}

// Solid paint draws no random numbers, so the painting order does not matter.
bool ColoringFill::FillLoopSolid(std::uint8_t* pixels, Point start, Rgba color) {
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
    std::uint32_t paint;
    std::memcpy(&paint, bytes, sizeof paint);
    SolidRuns runs(m_cells.data(), pixels, m_stamp, paint);
    FillTraversal::SpanRuns(m_width, m_height, start, m_segments, runs);
    MarkPainted(runs.First());
    MarkPainted(runs.Last());
    return runs.Changed();
}

bool ColoringFill::FillLoopPencil(std::uint8_t* pixels, Point start, Rgba color) {
    platform::Random random = m_newGenerator();
    const std::array<std::uint8_t, kOpacitySteps> opacity = m_opacity;
    std::uint8_t alpha = opacity[random.Range(kOpacityLow, kOpacitySteps)];
    return FillBreadthFirst(pixels, start, color, [&] {
        if (random.Range(kRandomLow, kRandomHigh) > kSpeckAbove) {
            alpha = opacity[random.Range(kOpacityLow, kOpacitySteps)];
        }
        return alpha;
    });
}

bool ColoringFill::FillLoopGlitter(std::uint8_t* pixels, Point start, Rgba color) {
    platform::Random random = m_newGenerator();
    const std::array<std::uint8_t, kOpacitySteps> opacity = m_opacity;
    return FillBreadthFirst(pixels, start, color, [&] {
        if (random.Range(kRandomLow, kRandomHigh) <= kSpeckAbove) {
            return color.a;
        }
        return opacity[random.Range(kOpacityLow, kOpacitySteps)];
    });
}

template <class ChooseAlpha>
bool ColoringFill::FillBreadthFirst(std::uint8_t* pixels, Point start, Rgba color, ChooseAlpha choose) {
    std::copy(m_outlineBits.begin(), m_outlineBits.end(), m_claimedBits.begin());
    std::uint8_t* const alphas = m_alphas.data();
    const std::size_t seed = (static_cast<std::size_t>(start.y) + 1) * m_bitStride + start.x;
    FillTraversal::BitGridBreadthFirst(m_claimedBits.data(), m_bitStride, seed, m_ring,
                                       [alphas, &choose](std::size_t bit) { alphas[bit] = choose(); });
    return PaintClaimedArea(pixels, color);
}

// The pixels claimed and not outlines are the area just traversed; painting them row by row writes the
// picture in memory order.
bool ColoringFill::PaintClaimedArea(std::uint8_t* pixels, Rgba color) {
    const std::uint32_t rgb = static_cast<std::uint32_t>(color.r) | static_cast<std::uint32_t>(color.g) << 8 |
                              static_cast<std::uint32_t>(color.b) << 16;
    const auto width = static_cast<std::size_t>(m_width);
    std::uint32_t differs = 0;
    std::size_t first = std::numeric_limits<std::size_t>::max();
    std::size_t last = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(m_height); ++y) {
        const std::size_t rowBit = (y + 1) * m_bitStride;
        const std::uint64_t* claimed = m_claimedBits.data() + rowBit / 64;
        const std::uint64_t* outline = m_outlineBits.data() + rowBit / 64;
        const std::uint8_t* alphas = m_alphas.data() + rowBit;
        std::uint8_t* rowPixels = pixels + y * width * 4;
        auto write = [&](std::size_t x) {
            const std::uint32_t paint = rgb | static_cast<std::uint32_t>(alphas[x]) << 24;
            std::uint32_t old;
            std::memcpy(&old, rowPixels + x * 4, 4);
            differs |= old ^ paint;
            std::memcpy(rowPixels + x * 4, &paint, 4);
        };
        for (std::size_t word = 0; word * 64 < width; ++word) {
            std::uint64_t area = claimed[word] & ~outline[word];
            if (area == 0) {
                continue;
            }
            const std::size_t left = word * 64;
            first = std::min(first, y * width + left + static_cast<std::size_t>(std::countr_zero(area)));
            last = y * width + left + static_cast<std::size_t>(63 - std::countl_zero(area));
            if (area == ~std::uint64_t{0}) {
                for (std::size_t x = left; x < left + 64; ++x) {
                    write(x);
                }
                continue;
            }
            for (; area != 0; area &= area - 1) {
                write(left + static_cast<std::size_t>(std::countr_zero(area)));
            }
        }
    }
    MarkPainted(first);
    MarkPainted(last);
    return differs != 0;
}

} // namespace Mirabeck::Coloring
