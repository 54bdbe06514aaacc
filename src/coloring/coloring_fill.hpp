#pragma once

#include "coloring/texture_type.hpp"
#include "platform/core/math.hpp"
#include "platform/core/random.hpp"
#include "platform/media/texture.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Mirabeck::Coloring {

// Paints the 4-connected light area around a seed pixel of a line-art picture. Light means at least one
// of r, g, b above the border threshold; everything else is outline. Works on the texture's pixels in
// memory; the caller uploads the texture afterwards.
//
// The work buffers (point queue and visited grid) belong to the object and are reused by every fill of a
// picture of the same size, so a tap allocates nothing.
class ColoringFill {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };
    // Makes the generator of one textured fill; every Pencil or Glitter fill asks for a fresh one.
    using GeneratorSource = std::function<platform::Random()>;
    // A pixel is light when one of r, g, b is above this, and outline otherwise.
    static constexpr float m_borderTreshold = 0.4f;

    ColoringFill();
    explicit ColoringFill(GeneratorSource newGenerator);

    // Does nothing when the seed lies outside the texture, on a dark pixel, or the style is unknown.
    void Fill(platform::Texture& texture, int x, int y, platform::Color color, TextureType colorTexture);

private:
    // Row y - dy was painted from left to right; row y is still to be explored there.
    struct Segment {
        int y, left, right, dy;
    };
    struct Rgba {
        std::uint8_t r, g, b, a;
    };

    static constexpr int kOpacitySteps = 5; // opacity k tenths, k from 1 to 4

    Rgba ToRgba(platform::Color color);
    void Prepare(int width, int height);
    bool IsFillable(const std::uint8_t* pixels, std::size_t index) const;
    void FillLoopSolid(std::uint8_t* pixels, Point start, Rgba color);
    void FillLoopPencil(std::uint8_t* pixels, Point start, Rgba color);
    void FillLoopGlitter(std::uint8_t* pixels, Point start, Rgba color);
    template <class ChooseColor> void FillBreadthFirst(std::uint8_t* pixels, Point start, ChooseColor choose);

    GeneratorSource m_newGenerator;
    // Converts colours to bytes exactly as the texture's own writes round them.
    platform::Texture m_probe{1, 1};
    std::array<std::uint8_t, kOpacitySteps> m_opacity{};
    int m_width = 0;
    int m_height = 0;
    // A pixel is visited in the current fill when its cell holds m_stamp; bumping the stamp clears the grid.
    std::vector<std::uint8_t> m_visited;
    std::uint8_t m_stamp = 0;
    std::vector<Point> m_points;
    std::vector<Segment> m_segments;
};

} // namespace Mirabeck::Coloring
