#pragma once

#include "coloring/fill_traversal.hpp"
#include "coloring/texture_type.hpp"
#include "platform/core/math.hpp"
#include "platform/core/random.hpp"
#include "platform/media/texture.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Mirabeck::Coloring {

// Paints the 4-connected area around a seed pixel of a line-art picture. Outlines are the line art's dark
// pixels (all of r, g, b at or below the border threshold), whatever has been painted over them since, so
// a dark colour never walls an area in: it can be repainted and undone like any other. Works on the
// texture's pixels in memory; the caller uploads the texture afterwards.
//
// The work buffers (outline and visited grid, point queue) belong to the object and are reused by every
// fill of its picture, so a tap allocates nothing.
class ColoringFill {
public:
    using Point = FillTraversal::Point;
    // Makes the generator of one textured fill; every Pencil or Glitter fill asks for a fresh one.
    using GeneratorSource = std::function<platform::Random()>;
    // A pixel is light when one of r, g, b is above this, and outline otherwise.
    static constexpr float m_borderTreshold = 0.4f;

    ColoringFill();
    explicit ColoringFill(GeneratorSource newGenerator);

    // The picture's line art as shipped; every later fill takes its outlines from it. Until then, and on a
    // texture of another size, fills paint nothing.
    void SetLineArt(const platform::Texture& lineArt);
    // Returns whether a pixel changed. Does nothing when the seed lies outside the texture or on an
    // outline, or the style is unknown.
    bool Fill(platform::Texture& texture, int x, int y, platform::Color color, TextureType colorTexture);
    // The rows the last fill painted (none when it painted nothing), for uploading only those.
    platform::Texture::Rows GetChangedRows() const;

private:
    struct Rgba {
        std::uint8_t r, g, b, a;
    };
    class SolidRuns;

    static constexpr int kOpacitySteps = 5; // opacity k tenths, k from 1 to 4
    // The grid cell of an outline pixel; the others hold the stamp of the last fill that painted them.
    static constexpr std::uint8_t kOutline = 255;
    static constexpr std::uint8_t kOpen = 0;
    static constexpr std::uint8_t kQueued = kOpacitySteps + 1;

    Rgba ToRgba(platform::Color color);
    void NextStamp();
    bool FillLoopSolid(std::uint8_t* pixels, Point start, Rgba color);
    bool FillLoopPencil(std::uint8_t* pixels, Point start, Rgba color);
    bool FillLoopGlitter(std::uint8_t* pixels, Point start, Rgba color);
    // Draws an opacity step for every pixel in the breadth-first order (`choose(generator)`: 0 for the
    // colour's own alpha, else k for k tenths), then paints the area in memory order.
    template <class ChooseStep>
    bool FillBreadthFirst(std::uint8_t* pixels, Point start, Rgba color, platform::Random generator,
                          ChooseStep choose);
    bool PaintDrawnArea(std::uint8_t* pixels, Rgba color);
    void MarkPainted(std::size_t index) {
        m_paintedFirst = std::min(m_paintedFirst, index);
        m_paintedLast = std::max(m_paintedLast, index);
    }

    GeneratorSource m_newGenerator;
    // Converts colours to bytes exactly as the texture's own writes round them.
    platform::Texture m_probe{1, 1};
    std::array<std::uint8_t, kOpacitySteps> m_opacity{};
    int m_width = 0;
    int m_height = 0;
    // A pixel is visited in the current solid fill when its cell holds m_stamp; bumping the stamp clears the
    // grid.
    std::vector<std::uint8_t> m_cells;
    std::uint8_t m_stamp = 0;
    // The textured fills' grid, a byte a pixel in rows of m_width + 1 behind a row of outline cells, each
    // row ending in an outline cell, so the traversal checks no bounds: kOutline, kOpen, kQueued, or the
    // opacity step a fill drew for the pixel plus one until it is painted. A byte a pixel, and not the
    // picture's four, keeps the rows along the breadth-first front in the cache; the picture is painted
    // afterwards in memory order, which leaves the grid open again.
    std::vector<std::uint8_t> m_textureCells;
    std::vector<std::size_t> m_ring;
    std::vector<FillTraversal::Segment> m_segments;
    // The first and last pixel index the last fill painted; none while first > last.
    std::size_t m_paintedFirst = 1;
    std::size_t m_paintedLast = 0;
};

} // namespace Mirabeck::Coloring
