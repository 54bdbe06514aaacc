#pragma once

#include "platform/media/texture.hpp"

#include <cstdint>
#include <vector>

namespace content_test {

// One 4-connected area of light pixels, light by the fill's rule: some channel above 0.4.
struct LightArea {
    int pixels = 0;
    bool touchesEdge = false;
    int minX = 0; // bounding box, inclusive
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    int largestSquare = 0; // side of the largest square of light pixels inside the area
    int centreX = 0;       // centre of that square: a point a child's finger lands on
    int centreY = 0;

    int Width() const { return maxX - minX + 1; }
    int Height() const { return maxY - minY + 1; }
};

// Every light area of a picture, labelled the way the flood fill spreads.
struct LightAreas {
    int width = 0;
    int height = 0;
    std::vector<int> label; // area index of each pixel, row by row from the bottom; -1 for dark pixels
    std::vector<LightArea> areas;

    int LabelAt(int x, int y) const { return label[static_cast<std::size_t>(y) * width + x]; }
};

bool IsLight(const std::uint8_t* rgba);

LightAreas FindLightAreas(const platform::Texture& picture);

// The pixels a fill started at (x, y) paints: the 4-connected light pixels around it, as a mask row by row
// from the bottom; nothing is painted when the seed is dark.
std::vector<bool> FillFrom(const platform::Texture& picture, int x, int y);

} // namespace content_test
