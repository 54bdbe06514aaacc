#pragma once

#include "platform/result.hpp"
#include "platform/texture.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The row filter the encoder uses; All lets it pick per row (slow, smallest for photographs).
enum class PngFilter { None, Sub, Up, Average, Paeth, All };

// Defaults measured on flat line art: no filter at a low zlib level is several times faster than the
// library's defaults and the files are no larger.
struct PngOptions {
    PngFilter filter = PngFilter::None;
    int level = 1; // zlib level, 0 (store) to 9
};

// Decodes any PNG (palette, grey, 16-bit, with or without alpha) into an RGBA8 texture, bottom row first.
// Damaged, truncated or empty data gives an Error.
Result<Texture> DecodePng(std::span<const std::uint8_t> bytes);
// Encodes the texture as an 8-bit RGBA PNG, alpha kept exactly.
Result<std::vector<std::uint8_t>> EncodePng(const Texture& texture, const PngOptions& options = {});

} // namespace platform
