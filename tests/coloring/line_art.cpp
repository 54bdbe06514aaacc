/*
 * Converts between pictures written as rows of text and textures, so fill tests can state input
 * and expected output as drawings. Both directions share one palette of exact RGBA bytes, and both
 * flip the rows, because text starts at the top while texture row 0 is the bottom. The fill colour
 * is passed in separately, as it differs between tests.
 */
#include "line_art.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace Mirabeck::Coloring::Testing {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

const std::array<std::pair<char, Bytes>, 8> kPalette{{
    {'#', {0, 0, 0, 255}},
    {'.', {255, 255, 255, 255}},
    {'r', {255, 150, 150, 255}},
    {'d', {102, 102, 102, 255}},
    {'l', {103, 0, 0, 255}},
    {'g', {0, 103, 0, 255}},
    {'b', {0, 0, 103, 255}},
    {'t', {255, 255, 255, 0}},
}};

// Gets the bytes by writing the colour to a one-pixel texture and reading it back, so rounding is
// the same as for pixels set in a real picture.
Bytes FillBytes(platform::Color fill) {
    platform::Texture probe(1, 1);
    probe.SetPixel(0, 0, fill);
    const auto raw = probe.GetRawData();
    return {raw[0], raw[1], raw[2], raw[3]};
}

} // namespace

platform::Texture FromArt(const std::vector<std::string>& rows, platform::Color fill) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, so every other row must be at least as long; no rows give an
    // empty 0 x 0 texture.
    const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
    platform::Texture texture(width, height);
    const auto raw = texture.GetRawData();
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const char symbol = rows[row][x];
            // The fill colour is the default: '*' is not in the palette, and any other unlisted
            // symbol becomes fill too.
            Bytes bytes = FillBytes(fill);
            for (const auto& [key, value] : kPalette) {
                if (key == symbol) {
                    bytes = value;
                }
            }
            // With 3 rows of width 4, the symbol at row 0, x 1 goes to byte (2 * 4 + 1) * 4 = 36,
            // in the topmost texture row.
            const std::size_t at = (static_cast<std::size_t>(height - 1 - row) * width + x) * 4;
            std::copy(bytes.begin(), bytes.end(), raw.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    return texture;
}

std::vector<std::string> ToArt(const platform::Texture& texture, platform::Color fill) {
    const Bytes paint = FillBytes(fill);
    const auto raw = texture.GetRawData();
    std::vector<std::string> rows;
    for (int y = texture.GetHeight() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < texture.GetWidth(); ++x) {
            const std::uint8_t* p = &raw[(static_cast<std::size_t>(y) * texture.GetWidth() + x) * 4];
            char symbol = '?';
            // Alpha is left out here, so a painted pixel counts as fill whatever its transparency.
            if (p[0] == paint[0] && p[1] == paint[1] && p[2] == paint[2]) {
                symbol = '*';
            }
            // Runs after the fill check and compares all four bytes, so a pixel that equals a
            // palette entry gets that symbol even when the fill has the same colour.
            for (const auto& [key, value] : kPalette) {
                if (Bytes{p[0], p[1], p[2], p[3]} == value) {
                    symbol = key;
                }
            }
            row += symbol;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace Mirabeck::Coloring::Testing
