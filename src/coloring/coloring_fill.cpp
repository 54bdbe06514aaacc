/*
 * Flood-fills one area of a picture in a solid or textured style. SetLineArt must run first: it
 * turns the line art into two grids, one for solid fills and a padded one for textured fills. Fill
 * checks the seed and picks the style. Solid fills find and paint runs of open cells in one pass
 * through SolidRuns, while Pencil and Glitter first draw an opacity step for each reached pixel
 * and leave the painting to PaintDrawnArea. Both paths return true only if some pixel's bytes
 * really changed.
 */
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
// Draws 90 to 99 lie above this, 10 of the 99 possible values, so about one pixel in ten gets a
// new opacity step.
constexpr int kSpeckAbove = 89;
constexpr int kOpacityLow = 1;

// The largest channel byte that still counts as dark: byte / 255 in single precision not above the
// threshold, so byte 102 (exactly 0.4) is dark.
constexpr std::uint8_t DarkestLightBoundary() {
    int byte = 0;
    // Tests the next byte before stepping onto it, so the loop stops on the last dark value: 103 /
    // 255 is about 0.404 and ends it at 102.
    while (byte < 255 && static_cast<float>(byte + 1) / 255.0f <= ColoringFill::m_borderTreshold) {
        ++byte;
    }
    return static_cast<std::uint8_t>(byte);
}
constexpr std::uint8_t kDarkMax = DarkestLightBoundary();

// One bright channel is enough, so pure blue (0, 0, 255) is light; alpha plays no part.
bool IsLight(const std::uint8_t* pixel) {
    return pixel[0] > kDarkMax || pixel[1] > kDarkMax || pixel[2] > kDarkMax;
}

} // namespace

// The rows of the visited grid read eight cells a word and the picture painted a run at a time, with the
// grid, the picture and the stamp held here rather than behind `this`, so that the byte stores of painting
// do not make the compiler load them again.
class ColoringFill::SolidRuns {
public:
    // Multiplying by kOnes copies the stamp into all eight bytes: stamp 3 gives
    // 0x0303030303030303, ready to compare with a whole word of cells.
    SolidRuns(std::uint8_t* cells, std::uint8_t* pixels, std::uint8_t stamp, std::uint32_t paint)
        : m_cells(cells), m_pixels(pixels), m_stamp(stamp), m_stamps(kOnes * stamp), m_paint(paint) {}

    // Returns the first closed cell from x on, or end. The lowest cell sits in the low byte, so
    // the lowest set bit marks the nearest closed cell: bit 23 means byte 2, hence x + 2. The last
    // cells, fewer than eight, are read singly to stay within end.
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
    // Searches leftwards from x and returns the first cell of the open run, or x + 1 if x itself
    // is closed. The word ends at x, so the highest set bit is the nearest closed cell. With x = 9
    // the word covers cells 2 to 9; if cell 4 is closed, bit 23 gives byte 2 and the result is 2 +
    // 2 + 1 = 5.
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
    // The mask is needed because the complement of Closed also sets the seven low bits of every
    // byte, which would otherwise pass for open cells.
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
    // Paints cells left up to but not including right. The run must not be empty, as even an empty
    // one would move m_first and m_last. Stamping closes the cells, so later searches pass over
    // them.
    void Paint(std::size_t row, int left, int right) {
        const std::size_t first = row + static_cast<std::size_t>(left);
        const std::size_t count = static_cast<std::size_t>(right - left);
        std::memset(m_cells + first, m_stamp, count);
        std::uint8_t* pixel = m_pixels + first * 4;
        std::uint32_t differs = 0;
        for (std::size_t i = 0; i < count; ++i, pixel += 4) {
            std::uint32_t old;
            std::memcpy(&old, pixel, 4);
            // Gathers differences without a branch; repainting an area in its present colour
            // leaves this at zero.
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
        // Copied rather than cast, since a run may start at an address that is not aligned for a
        // 64-bit read.
        std::memcpy(&word, cells, sizeof word);
        return word;
    }
    // The high bit of every zero byte, and of no other.
    static std::uint64_t ZeroBytes(std::uint64_t word) { return ~(((word & kLows) + kLows) | word | kLows); }
    // The high bit of every cell that is an outline or visited in this fill.
    std::uint64_t Closed(std::uint64_t cells) const {
        static_assert(kOutline == 0xff, "outline cells are the ones whose complement is zero");
        // XOR turns cells equal to the stamp into zero bytes, and the complement does so for
        // outlines, so one zero-byte test serves both.
        return ZeroBytes(cells ^ m_stamps) | ZeroBytes(~cells);
    }
    // The single-cell counterpart of Closed; stamps left by earlier fills count as open.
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

// Overwrites the one-pixel probe and reads its bytes back, so each call discards the previous
// colour.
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
        // Zero is also the value of kOpen, so the same cells can seed the padded grid below.
        m_cells[i] = IsLight(pixels + i * 4) ? 0 : kOutline;
    }
    // Unvisited cells equal this stamp for now; NextStamp raises it to 1 before the first solid
    // fill reads the grid, which makes them open.
    m_stamp = 0;

    FillTraversal::PadCells(m_cells, m_width, m_height, kOutline, m_textureCells);
}

bool ColoringFill::Fill(platform::Texture& texture, int x, int y, platform::Color color,
                        TextureType colorTexture) {
    m_paintedFirst = 1;
    m_paintedLast = 0;
    // Before SetLineArt the width is 0, so every seed is refused here. These checks must come
    // before the cell lookup, which relies on them for its index.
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
        // Only solid fills use the stamp; the textured ones mark their own grid and open it again
        // when they paint.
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
    // Stamps run from 1 to 254, as 255 would read as outline. The 255th solid fill after
    // SetLineArt therefore resets all other cells to 0 and starts again at 1; without the reset,
    // cells still marked 1 from an old fill would look visited.
    if (++m_stamp == kOutline) {
        std::replace_if(
            m_cells.begin(), m_cells.end(), [](std::uint8_t cell) { return cell != kOutline; },
            std::uint8_t{0});
        m_stamp = 1;
    }
}

// Solid paint draws no random numbers, so the painting order does not matter.
bool ColoringFill::FillLoopSolid(std::uint8_t* pixels, Point start, Rgba color) {
    // Laid out in the picture's byte order, so copying the word writes r, g, b, a.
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
    // Drawn before the generator is passed by value, so the fill continues the sequence after this
    // draw. The step then holds over successive pixels until a draw above kSpeckAbove replaces it,
    // and it is never 0, so pencil never uses the colour's own alpha.
    int step = random.Range(kOpacityLow, kOpacitySteps);
    return FillBreadthFirst(pixels, start, color, random, [&step](platform::Random& draws) {
        if (draws.Range(kRandomLow, kRandomHigh) > kSpeckAbove) {
            step = draws.Range(kOpacityLow, kOpacitySteps);
        }
        return step;
    });
}

bool ColoringFill::FillLoopGlitter(std::uint8_t* pixels, Point start, Rgba color) {
    return FillBreadthFirst(pixels, start, color, m_newGenerator(), [](platform::Random& draws) {
        // Most pixels keep the colour's own alpha (step 0); only the rest consume a second number,
        // so the order of visits decides which pixel gets which speck.
        if (draws.Range(kRandomLow, kRandomHigh) <= kSpeckAbove) {
            return 0;
        }
        return draws.Range(kOpacityLow, kOpacitySteps);
    });
}

// The generator is a copy taken here, whose address nothing outside has seen, so that the compiler keeps
// it in registers across the grid's byte stores.
template <class ChooseStep>
bool ColoringFill::FillBreadthFirst(std::uint8_t* pixels, Point start, Rgba color, platform::Random generator,
                                    ChooseStep choose) {
    platform::Random random = generator;
    std::uint8_t* const cells = m_textureCells.data();
    // The step is stored plus one so that step 0 does not read as kOpen: steps 0 to 4 become 1 to
    // 5, clear of kQueued at 6. Every queued cell must have been given its step before painting,
    // since 6 would index past the paints table.
    FillTraversal::CellGridBreadthFirst(
        cells, FillTraversal::PaddedStride(m_width), FillTraversal::PaddedCell(m_width, start), kQueued,
        m_ring, [&](std::size_t cell) { cells[cell] = static_cast<std::uint8_t>(choose(random) + 1); });
    return PaintDrawnArea(pixels, color);
}

// Painting row by row writes the picture in memory order.
bool ColoringFill::PaintDrawnArea(std::uint8_t* pixels, Rgba color) {
    // Red goes into the low byte, which comes first in memory on the little-endian targets this
    // code requires: r 0x10, g 0x20, b 0x30 with alpha 0xff make 0xff302010.
    const std::uint32_t rgb = static_cast<std::uint32_t>(color.r) | static_cast<std::uint32_t>(color.g) << 8 |
                              static_cast<std::uint32_t>(color.b) << 16;
    // The paint of each drawn cell value.
    std::array<std::uint32_t, kOpacitySteps + 1> paints{};
    paints[1] = rgb | static_cast<std::uint32_t>(color.a) << 24;
    for (int k = kOpacityLow; k < kOpacitySteps; ++k) {
        // Shifted by one like the cells: step 3 is stored as 4, and paints[4] carries
        // m_opacity[3].
        paints[k + 1] = rgb | static_cast<std::uint32_t>(m_opacity[k]) << 24;
    }
    const auto width = static_cast<std::size_t>(m_width);
    std::uint32_t differs = 0;
    std::size_t first = std::numeric_limits<std::size_t>::max();
    std::size_t last = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(m_height); ++y) {
        // The extra row skips the outline cells above the picture; the padded stride also steps
        // over the one that ends each row.
        std::uint8_t* cells = m_textureCells.data() + (y + 1) * FillTraversal::PaddedStride(m_width);
        std::uint8_t* rowPixels = pixels + y * width * 4;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t cell = cells[x];
            if (cell == kOpen || cell == kOutline) {
                continue;
            }
            // Opening the cell again readies the grid for the next textured fill; a value left
            // behind would be painted again by a later one.
            cells[x] = kOpen;
            const std::uint32_t paint = paints[cell];
            std::uint32_t old;
            std::memcpy(&old, rowPixels + x * 4, 4);
            differs |= old ^ paint;
            std::memcpy(rowPixels + x * 4, &paint, 4);
            first = std::min(first, y * width + x);
            last = y * width + x;
        }
    }
    MarkPainted(first);
    MarkPainted(last);
    return differs != 0;
}

} // namespace Mirabeck::Coloring
