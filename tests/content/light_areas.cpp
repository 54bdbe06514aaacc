/*
 * Splits a picture into connected areas of light pixels and measures them, and also reports which
 * pixels a fill from one point would reach. Both jobs share one flood, which walks the pixels
 * while the caller's claim callback records them and prevents repeats. The area search first
 * labels every light pixel, then makes a second pass over the labels to find the largest square
 * that fits in each area.
 */
#include "light_areas.hpp"

#include <algorithm>
#include <deque>

namespace content_test {

namespace {

// 0.4 of 255 is 102: a byte above it is light, 102 itself is dark.
constexpr std::uint8_t kDarkByte = 102;

// Visits the 4-connected light pixels around the seed, breadth first, as the fill does; `claim` marks a pixel
// and returns false when it was marked already.
template <class Claim> void Flood(const platform::Texture& picture, int seed, Claim claim) {
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    const std::uint8_t* data = picture.GetRawData().data();
    // Four bytes make up a pixel, so a pixel index is multiplied by 4 to reach its red byte.
    auto light = [&](int index) { return IsLight(data + static_cast<std::size_t>(index) * 4); };
    if (!light(seed) || !claim(seed)) {
        return;
    }
    std::deque<int> queue{seed};
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        const int x = index % width;
        const int y = index / width;
        const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& n : neighbours) {
            // Checked on x and y before they are folded into an index. At width 10, the right
            // neighbour of index 19 would be 20, which is really the first pixel of the next row.
            if (n[0] < 0 || n[0] >= width || n[1] < 0 || n[1] >= height) {
                continue;
            }
            const int next = n[1] * width + n[0];
            // Claimed when queued rather than when taken out, so a pixel reached from several
            // sides enters the queue once. Light is tested first, so dark pixels are never
            // claimed.
            if (light(next) && claim(next)) {
                queue.push_back(next);
            }
        }
    }
}

} // namespace

// One bright channel is enough: (0, 0, 103) is light and (102, 102, 102) is dark. Alpha plays no
// part.
bool IsLight(const std::uint8_t* rgba) {
    return rgba[0] > kDarkByte || rgba[1] > kDarkByte || rgba[2] > kDarkByte;
}

LightAreas FindLightAreas(const platform::Texture& picture) {
    LightAreas result;
    result.width = picture.GetWidth();
    result.height = picture.GetHeight();
    const int width = result.width;
    const int height = result.height;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    result.label.assign(count, -1);

    for (int seed = 0; seed < static_cast<int>(count); ++seed) {
        // A label other than -1 means an earlier flood covered this pixel. Each seed that passes
        // therefore starts a new area, and its id equals its index in the list.
        if (result.label[seed] != -1 ||
            !IsLight(picture.GetRawData().data() + static_cast<std::size_t>(seed) * 4)) {
            continue;
        }
        const int id = static_cast<int>(result.areas.size());
        LightArea area;
        area.minX = seed % width;
        area.maxX = area.minX;
        area.minY = seed / width;
        area.maxY = area.minY;
        Flood(picture, seed, [&](int index) {
            if (result.label[index] != -1) {
                return false;
            }
            result.label[index] = id;
            ++area.pixels;
            const int x = index % width;
            const int y = index / width;
            // Stays true once any pixel lies on the outer row or column of the picture.
            area.touchesEdge = area.touchesEdge || x == 0 || y == 0 || x == width - 1 || y == height - 1;
            area.minX = std::min(area.minX, x);
            area.maxX = std::max(area.maxX, x);
            area.minY = std::min(area.minY, y);
            area.maxY = std::max(area.maxY, y);
            return true;
        });
        result.areas.push_back(area);
    }

    // Largest all-light square ending at each pixel; a square of light pixels always lies in one area.
    std::vector<int> side(count, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * width + x;
            const int id = result.label[index];
            if (id == -1) {
                continue;
            }
            int s = 1;
            if (x > 0 && y > 0) {
                // A square can grow only as far as the smallest of the squares ending to the left,
                // above and diagonally: 2, 3 and 2 give 3. Dark pixels keep side 0, so a light
                // pixel touching one of them there gets 1.
                s = 1 + std::min({side[index - 1], side[index - width], side[index - width - 1]});
            }
            side[index] = s;
            LightArea& area = result.areas[static_cast<std::size_t>(id)];
            // Strictly greater, so among equal squares the first in row order keeps the centre.
            if (s > area.largestSquare) {
                area.largestSquare = s;
                // The square ends at x, so with s = 3 and x = 10 it spans 8 to 10 and the centre
                // is 9. For even sizes this picks the later of the two middle pixels: s = 4 gives
                // 8 from 7 to 10.
                area.centreX = x - s / 2;
                area.centreY = y - s / 2;
            }
        }
    }
    return result;
}

// x and y must lie inside the picture, since they are folded into one index before any test. A
// dark start leaves every entry false. Entries are in row order, so at width 10 the pixel (3, 2)
// is entry 23.
std::vector<bool> FillFrom(const platform::Texture& picture, int x, int y) {
    std::vector<bool> painted(static_cast<std::size_t>(picture.GetWidth()) * picture.GetHeight(), false);
    Flood(picture, y * picture.GetWidth() + x, [&](int index) {
        if (painted[index]) {
            return false;
        }
        painted[index] = true;
        return true;
    });
    return painted;
}

} // namespace content_test
