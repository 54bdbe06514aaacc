/*
 * Flood-fills one enclosed area of a picture's pixel buffer with flat colour or with randomly
 * varied opacity. SetLineArt has to come first, because it reduces the line art to a grid of one
 * byte per pixel that decides where paint may go. Fill then checks the texture and seed, converts
 * the colour to bytes, takes a new stamp and hands over to the loop of the requested style. The
 * loops share that grid: a stamped cell is done for this fill, while older stamps count as
 * unvisited.
 */
#include "coloring/coloring_fill.hpp"

#include "platform/media/texture.hpp"
#include "util/math_extensions.hpp"

#include <algorithm>
#include <cstring>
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
// Worked out at compile time, so the test made for each pixel compares bytes and needs no
// division.
constexpr std::uint8_t kDarkMax = DarkestLightBoundary();

bool IsLight(const std::uint8_t* pixel) {
    return pixel[0] > kDarkMax || pixel[1] > kDarkMax || pixel[2] > kDarkMax;
}

// Returns whether the pixel had other bytes before.
bool Write(std::uint8_t* pixel, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t paint[4] = {r, g, b, a};
    // Compared before the copy, since afterwards the bytes would be equal in every case.
    const bool changed = std::memcmp(pixel, paint, sizeof paint) != 0;
    std::memcpy(pixel, paint, sizeof paint);
    return changed;
}

} // namespace

ColoringFill::ColoringFill() : ColoringFill([] { return Vantor::MathExtensions::GetRandom(); }) {}

ColoringFill::ColoringFill(GeneratorSource newGenerator) : m_newGenerator(std::move(newGenerator)) {
    // Opacity k tenths, computed in single precision as the integer times 0.1.
    for (int k = kOpacityLow; k < kOpacitySteps; ++k) {
        // Entry 0 stays 0 and is not drawn, because the draws start at kOpacityLow.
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
    const std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    const std::uint8_t* pixels = lineArt.GetRawData().data();
    m_cells.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_cells[i] = IsLight(pixels + i * 4) ? 0 : kOutline;
    }
    // Cells that are not outline now hold 0. NextStamp raises the stamp to at least 1 before a
    // fill looks at them, so none seems visited already.
    m_stamp = 0;
    m_points.clear();
    m_points.shrink_to_fit();
    m_points.reserve(count);
}

bool ColoringFill::Fill(platform::Texture& texture, int x, int y, platform::Color color,
                        TextureType colorTexture) {
    m_paintedFirst = 1;
    m_paintedLast = 0;
    // Before any line art is set, width and height are 0, so no seed passes and the empty grid is
    // not indexed.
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
        NextStamp();
        return FillLoopPencil(pixels, {x, y}, rgba);
    case TextureType::Glitter:
        NextStamp();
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
    // Stamps run from 1 to 254. The next step would give 255, which marks outlines, so the painted
    // cells go back to 0 and counting restarts at 1. Without the clearing, cells stamped 1 long
    // ago would look visited in the new fill.
    if (++m_stamp == kOutline) {
        std::replace_if(
            m_cells.begin(), m_cells.end(), [](std::uint8_t cell) { return cell != kOutline; },
            std::uint8_t{0});
        m_stamp = 1;
    }
}

bool ColoringFill::IsFillable(std::size_t index) const {
    // With m_stamp at 4, a cell holding 0 or 3 can be filled, one holding 4 is done and one
    // holding 255 is a wall.
    const std::uint8_t cell = m_cells[index];
    return cell != m_stamp && cell != kOutline;
}

// Solid paint draws no random numbers, so the painting order does not matter.
bool ColoringFill::FillLoopSolid(std::uint8_t* pixels, Point start, Rgba color) {
    bool changed = false;
    FillTraversal::Spans(
        m_width, m_height, start, m_segments, [this](std::size_t index) { return IsFillable(index); },
        [&](std::size_t index) {
            // Stamping is what makes IsFillable refuse this pixel for the rest of the fill.
            m_cells[index] = m_stamp;
            MarkPainted(index);
            // The |= evaluates Write for each pixel; a short-circuiting || would stop painting
            // after the first change.
            changed |= Write(pixels + index * 4, color.r, color.g, color.b, color.a);
        });
    return changed;
}

bool ColoringFill::FillLoopPencil(std::uint8_t* pixels, Point start, Rgba color) {
    platform::Random random = m_newGenerator();
    // The opacity carries over from pixel to pixel. A draw of 90 to 99, 10 chances in 99, picks a
    // new one, so the strokes come in runs of equal opacity in painting order.
    std::uint8_t alpha = m_opacity[random.Range(kOpacityLow, kOpacitySteps)];
    return FillBreadthFirst(pixels, start, [&](std::uint8_t* pixel) {
        if (random.Range(kRandomLow, kRandomHigh) > kSpeckAbove) {
            alpha = m_opacity[random.Range(kOpacityLow, kOpacitySteps)];
        }
        return Write(pixel, color.r, color.g, color.b, alpha);
    });
}

bool ColoringFill::FillLoopGlitter(std::uint8_t* pixels, Point start, Rgba color) {
    platform::Random random = m_newGenerator();
    return FillBreadthFirst(pixels, start, [&](std::uint8_t* pixel) {
        // Unlike Pencil, nothing carries over: 89 draws in 99 give the colour's own alpha, and the
        // others give this single pixel an opacity of one to four tenths.
        if (random.Range(kRandomLow, kRandomHigh) <= kSpeckAbove) {
            return Write(pixel, color.r, color.g, color.b, color.a);
        }
        return Write(pixel, color.r, color.g, color.b, m_opacity[random.Range(kOpacityLow, kOpacitySteps)]);
    });
}

template <class ChooseColor>
bool ColoringFill::FillBreadthFirst(std::uint8_t* pixels, Point start, ChooseColor choose) {
    bool changed = false;
    FillTraversal::BreadthFirst(
        m_width, m_height, start, m_points,
        [this](std::size_t index) {
            if (!IsFillable(index)) {
                return false;
            }
            // Stamped as soon as it is accepted, so a pixel reached again from another neighbour
            // is turned down and draws no second random number.
            m_cells[index] = m_stamp;
            return true;
        },
        [&](std::size_t index) {
            MarkPainted(index);
            changed |= choose(pixels + index * 4);
        });
    return changed;
}

} // namespace Mirabeck::Coloring
