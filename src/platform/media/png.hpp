#pragma once

#include "platform/core/result.hpp"
#include "platform/media/rgb_image.hpp"
#include "platform/media/texture.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The row filter the encoder uses; All lets it pick per row (slow, smallest for photographs).
enum class PngFilter { None, Sub, Up, Average, Paeth, All };

// Defaults measured on the game's 2000 x 1500 line-art pictures (bench/png): no filter at zlib level 3
// encodes about six times faster than the library's defaults (all filters, level 6), for files about a
// quarter larger. Saving runs on the frame thread, so speed wins; levels 1 and 2 are no faster and larger.
struct PngOptions {
    PngFilter filter = PngFilter::None;
    int level = 3; // zlib level, 0 (store) to 9
};

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize&) const = default;
};

// The width and height in a PNG's header, read without decoding, so a caller can refuse a picture of
// the wrong size before its pixels are allocated. Data that does not start with a PNG header gives an Error.
Result<ImageSize> ReadPngSize(std::span<const std::uint8_t> bytes);
// Decodes any PNG (palette, grey, 16-bit, with or without alpha) into an RGBA8 texture, bottom row first.
// Damaged, truncated or empty data gives an Error. Pixels are allocated only once the data is large
// enough to fill the header's size, so a short file claiming a huge picture costs nothing.
Result<Texture> DecodePng(std::span<const std::uint8_t> bytes);
// Encodes the texture as an 8-bit RGBA PNG, alpha kept exactly.
Result<std::vector<std::uint8_t>> EncodePng(const Texture& texture, const PngOptions& options = {});
// Encodes the picture as an 8-bit RGB PNG without alpha.
Result<std::vector<std::uint8_t>> EncodePng(const RgbImage& image, const PngOptions& options = {});

} // namespace platform
