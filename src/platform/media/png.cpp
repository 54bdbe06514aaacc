#include "platform/media/png.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <png.h>
#include <string>

namespace platform {

namespace {

// Larger pictures are refused before any allocation, so random bytes cannot ask for gigabytes.
constexpr png_uint_32 kMaxSide = 8192;
// Deflate shrinks data at most about 1032 to 1, so fewer compressed bytes cannot hold the rows' data.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// What libpng's error callback leaves behind before it jumps back; plain data, so the jump destroys nothing.
struct PngFailure {
    char message[200];
};

void OnError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->offset) {
        png_error(png, "unexpected end of data");
    }
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

struct MemoryWriter {
    std::vector<std::uint8_t> bytes;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* writer = static_cast<MemoryWriter*>(png_get_io_ptr(png));
    bool grown = true;
    try {
        writer->bytes.insert(writer->bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) { // outside the handler: the jump must not leave a live exception behind
        png_error(png, "out of memory");
    }
}

void FlushMemory(png_structp) {}

struct DecodeTarget {
    std::size_t dataSize = 0;
    std::optional<Texture> texture;
    std::vector<png_bytep> rows;
};

// Raises the error when the header's size is more than the data can hold.
void CheckSize(png_structp png, png_infop info, const DecodeTarget& target) {
    const png_uint_32 height = png_get_image_height(png, info);
    // Each stored row is its bytes and one filter byte; interlacing only adds to that.
    const std::uint64_t rowData = (static_cast<std::uint64_t>(png_get_rowbytes(png, info)) + 1) * height;
    if (rowData > static_cast<std::uint64_t>(target.dataSize) * kMaxDeflateRatio) {
        png_error(png, "picture size is larger than its data can hold");
    }
}

// Everything libpng may jump out of runs here. Its only locals are plain values and the objects it fills
// live in the caller, so the jump skips no destructor.
bool RunDecode(png_structp png, png_infop info, DecodeTarget& target) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    CheckSize(png, info, target);
    const png_byte colorType = png_get_color_type(png, info);
    const png_byte bitDepth = png_get_bit_depth(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (hasTransparency) {
        png_set_tRNS_to_alpha(png);
    }
    if (bitDepth == 16) {
        png_set_scale_16(png);
    }
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) {
        png_set_gray_to_rgb(png);
    }
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) {
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4u) {
        png_error(png, "unsupported pixel layout");
    }
    target.texture.emplace(static_cast<int>(width), static_cast<int>(height));
    std::span<std::uint8_t> raw = target.texture->GetRawData();
    target.rows.resize(height);
    for (png_uint_32 row = 0; row < height; ++row) {
        // The file stores the top row first; the texture keeps the bottom row first.
        target.rows[row] = raw.data() + static_cast<std::size_t>(height - 1 - row) * width * 4u;
    }
    png_read_image(png, target.rows.data());
    png_read_end(png, nullptr);
    return true;
}

struct EncodeSource {
    png_uint_32 width;
    png_uint_32 height;
    int colorType;
    std::vector<png_bytep> rows; // top row first, as the file stores them
};

bool RunEncode(png_structp png, png_infop info, EncodeSource& source, const PngOptions& options) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    constexpr int kFilters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                                PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    png_set_IHDR(png, info, source.width, source.height, 8, source.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilters[std::clamp(static_cast<int>(options.filter), 0, 5)]);
    png_set_compression_level(png, std::clamp(options.level, 0, 9));
    png_write_info(png, info);
    png_write_image(png, source.rows.data());
    png_write_end(png, nullptr);
    return true;
}

// Pixels of `channels` bytes, rows from the bottom, as the encoder's source.
EncodeSource BottomUpRows(const std::uint8_t* pixels, int width, int height, int channels, int colorType) {
    // libpng takes non-const row pointers but only reads them when writing.
    auto* raw = const_cast<std::uint8_t*>(pixels);
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    EncodeSource source{static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), colorType,
                        std::vector<png_bytep>(h)};
    for (std::size_t row = 0; row < h; ++row) {
        source.rows[row] = raw + (h - 1 - row) * w * static_cast<std::size_t>(channels);
    }
    return source;
}

Result<std::vector<std::uint8_t>> Encode(EncodeSource source, const PngOptions& options) {
    PngFailure failure{};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return Error{"PNG: out of memory"};
    }
    MemoryWriter writer;
    writer.bytes.reserve(static_cast<std::size_t>(source.width) * source.height + 1024u);
    png_set_write_fn(png, &writer, WriteToMemory, FlushMemory);
    const bool encoded = RunEncode(png, info, source, options);
    png_destroy_write_struct(&png, &info);
    if (!encoded) {
        return Error{std::string("PNG: ") + failure.message};
    }
    return std::move(writer.bytes);
}

} // namespace

Result<ImageSize> ReadPngSize(std::span<const std::uint8_t> bytes) {
    // The signature, then the header chunk: length, "IHDR", width and height as big-endian numbers.
    constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 4 + 4;
    if (bytes.size() < kHeaderEnd || png_sig_cmp(bytes.data(), 0, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return Error{"PNG: no PNG header"};
    }
    auto number = [&](std::size_t at) {
        return static_cast<png_uint_32>(bytes[at]) << 24 | static_cast<png_uint_32>(bytes[at + 1]) << 16 |
               static_cast<png_uint_32>(bytes[at + 2]) << 8 | static_cast<png_uint_32>(bytes[at + 3]);
    };
    const png_uint_32 width = number(16);
    const png_uint_32 height = number(20);
    if (width == 0 || height == 0 || width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX) {
        return Error{"PNG: header gives an impossible size"};
    }
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

Result<Texture> DecodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return Error{"PNG: no data"};
    }
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        return Error{"PNG: not a PNG file (bad signature)"};
    }
    PngFailure failure{};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Error{"PNG: out of memory"};
    }
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    png_set_read_fn(png, &reader, ReadFromMemory);
    DecodeTarget target;
    target.dataSize = bytes.size();
    const bool decoded = RunDecode(png, info, target);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded) {
        return Error{std::string("PNG: ") + failure.message};
    }
    return std::move(*target.texture);
}

Result<std::vector<std::uint8_t>> EncodePng(const Texture& texture, const PngOptions& options) {
    if (texture.GetWidth() <= 0 || texture.GetHeight() <= 0) {
        return Error{"PNG: cannot encode an empty texture"};
    }
    return Encode(BottomUpRows(texture.GetRawData().data(), texture.GetWidth(), texture.GetHeight(), 4,
                               PNG_COLOR_TYPE_RGB_ALPHA),
                  options);
}

Result<std::vector<std::uint8_t>> EncodePng(const RgbImage& image, const PngOptions& options) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        return Error{"PNG: cannot encode an empty or incomplete picture"};
    }
    return Encode(BottomUpRows(image.pixels.data(), image.width, image.height, 3, PNG_COLOR_TYPE_RGB),
                  options);
}

} // namespace platform
