/*
 * Checks PNG decoding, encoding and header reading. PngBuilder writes files chunk by chunk for the
 * decoder's colour cases and for headers with odd sizes, while Pattern supplies textures that go
 * through EncodePng and back through DecodePng. A valid encoded file is also cut, altered and
 * mixed with noise to confirm that DecodePng returns an error with its usual prefix. Decoded
 * pixels are compared as raw RGBA bytes with the bottom row first, the reverse of the order in
 * which PNG stores rows.
 */
#include "platform/core/random.hpp"
#include "platform/media/png.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds PNG files of any colour type by hand, so decoding is checked against files this encoder did not
// make.
class PngBuilder {
public:
    // Writes the signature and the IHDR chunk, 8 + 25 = 33 bytes, so the header comes first
    // whatever is added later. Further chunks go in the order of the Chunk calls, and Finish comes
    // last. The three zeros after the colour type select the standard compression and filter
    // methods and no interlacing.
    PngBuilder(int width, int height, int colorType, int bitDepth) {
        m_file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        Bytes header;
        Put32(header, static_cast<std::uint32_t>(width));
        Put32(header, static_cast<std::uint32_t>(height));
        header.insert(header.end(),
                      {static_cast<std::uint8_t>(bitDepth), static_cast<std::uint8_t>(colorType), 0, 0, 0});
        Chunk("IHDR", header);
    }
    // `type` must hold four characters. The length counts the data alone, while the checksum
    // covers type and data together, which is why the two are joined before crc32 runs. Returning
    // the builder lets calls be chained.
    PngBuilder& Chunk(const char* type, const Bytes& data) {
        Put32(m_file, static_cast<std::uint32_t>(data.size()));
        Bytes typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        m_file.insert(m_file.end(), typed.begin(), typed.end());
        Put32(m_file, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
        return *this;
    }
    // Rows top first, each without its filter byte (filter 0 is added).
    Bytes Finish(const std::vector<Bytes>& rows) {
        Bytes raw;
        for (const Bytes& row : rows) {
            raw.push_back(0);
            raw.insert(raw.end(), row.begin(), row.end());
        }
        // compressBound gives the largest size the packed data can need. compress then replaces
        // `size` with the length it used, so the buffer has to be cut down afterwards or stray
        // zeros would end up in the IDAT chunk.
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        Bytes packed(size);
        compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
        packed.resize(size);
        Chunk("IDAT", packed);
        Chunk("IEND", {});
        return m_file;
    }

private:
    // PNG numbers are stored most significant byte first: 8192 (0x2000) becomes 00 00 20 00.
    static void Put32(Bytes& out, std::uint32_t v) {
        out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
    }
    Bytes m_file;
};

// The colour type numbers of the PNG standard, written straight into the header byte.
constexpr int kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6;

struct DecodeCase {
    std::string label;
    Bytes file;
    Bytes expected; // RGBA, bottom row first
};

// Samples narrower than a byte are packed from the high bits down. The 1-bit row 101 gives white,
// black, white, and its last five bits are padding; the 4-bit byte 0x10 gives index 1 and then
// index 0. The 16-bit samples repeat one byte, so 0x8080 becomes 128 whether the high byte is kept
// or the value is divided by 257.
std::vector<DecodeCase> DecodeCases() {
    // A tRNS chunk shorter than the palette leaves the remaining entries opaque, so index 0 gets
    // alpha 0x40 and index 1 gets 255. For RGB the chunk holds one 16-bit value per channel
    // instead: the pixel equal to 9, 9, 9 turns transparent but keeps its colour, and 8, 8, 8
    // stays opaque.
    return {
        {"rgb 8, two rows flipped bottom first",
         PngBuilder(1, 2, kRgb, 8).Finish({{255, 0, 0}, {0, 0, 255}}),
         {0, 0, 255, 255, 255, 0, 0, 255}},
        {"grey 8", PngBuilder(2, 1, kGrey, 8).Finish({{0x80, 0x07}}), {128, 128, 128, 255, 7, 7, 7, 255}},
        {"grey 1-bit",
         PngBuilder(3, 1, kGrey, 1).Finish({{0b10100000}}),
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey and alpha 8", PngBuilder(1, 1, kGreyAlpha, 8).Finish({{200, 17}}), {200, 200, 200, 17}},
        {"grey 16", PngBuilder(1, 1, kGrey, 16).Finish({{0x80, 0x80}}), {128, 128, 128, 255}},
        {"rgba 16",
         PngBuilder(1, 1, kRgba, 16).Finish({{0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80, 0x33, 0x33}}),
         {255, 0, 128, 51}},
        {"palette with transparency",
         PngBuilder(2, 1, kPalette, 8)
             .Chunk("PLTE", {255, 0, 0, 0, 255, 0})
             .Chunk("tRNS", {0x40})
             .Finish({{0, 1}}),
         {255, 0, 0, 0x40, 0, 255, 0, 255}},
        {"palette 4-bit",
         PngBuilder(2, 1, kPalette, 4).Chunk("PLTE", {1, 2, 3, 4, 5, 6}).Finish({{0x10}}),
         {4, 5, 6, 255, 1, 2, 3, 255}},
        {"rgb with a colour key",
         PngBuilder(2, 1, kRgb, 8).Chunk("tRNS", {0, 9, 0, 9, 0, 9}).Finish({{9, 9, 9, 8, 8, 8}}),
         {9, 9, 9, 0, 8, 8, 8, 255}},
    };
}

TEST(PngDecode, EveryColourTypeBecomesRgba8BottomRowFirst) {
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.label);
        Result<Texture> decoded = DecodePng(c.file);
        ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
        const auto raw = decoded.Value().GetRawData();
        EXPECT_EQ(Bytes(raw.begin(), raw.end()), c.expected);
    }
}

// Every byte value in every channel, alpha included, with a different pattern per channel.
Texture Pattern(int width, int height) {
    Texture texture(width, height);
    auto raw = texture.GetRawData();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Byte 1 gives 37 + 91 + 0 = 128 and byte 2 gives 74 + 182 + 0 = 256, which the mask turns
        // into 0. The value depends on the position alone, so a size gives the same picture at
        // each call.
        raw[i] = static_cast<std::uint8_t>((i * 37 + (i % 4) * 91 + i / 7) & 0xFF);
    }
    return texture;
}

struct RoundTripCase {
    int width;
    int height;
    PngOptions options;
};

class PngRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PngRoundTrip, PixelsAndAlphaComeBackExactly) {
    const RoundTripCase c = GetParam();
    const Texture original = Pattern(c.width, c.height);
    Result<Bytes> encoded = EncodePng(original, c.options);
    ASSERT_TRUE(encoded.Ok()) << encoded.ErrorMessage();
    Result<Texture> decoded = DecodePng(encoded.Value());
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    EXPECT_EQ(decoded.Value().GetWidth(), c.width);
    EXPECT_EQ(decoded.Value().GetHeight(), c.height);
    const auto a = original.GetRawData();
    const auto b = decoded.Value().GetRawData();
    // Passing both ends of both ranges makes a difference in length a failure too, instead of a
    // read past the end.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

// One pixel, one row and one column are the sizes where row filters lack a left or upper
// neighbour. The 31 x 9 cases keep the size fixed and change the options.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(RoundTripCase{1, 1, {}}, RoundTripCase{3, 1, {}},
                                           RoundTripCase{1, 4, {}}, RoundTripCase{7, 5, {}},
                                           RoundTripCase{129, 65, {}},
                                           RoundTripCase{31, 9, {PngFilter::Sub, 0}},
                                           RoundTripCase{31, 9, {PngFilter::Up, 9}},
                                           RoundTripCase{31, 9, {PngFilter::Average, 6}},
                                           RoundTripCase{31, 9, {PngFilter::Paeth, 3}},
                                           RoundTripCase{31, 9, {PngFilter::All, 6}}));

// The damage test cuts this file at up to 60 bytes and flips byte 50, so the encoded picture must
// stay longer than that.
Bytes SmallValidPng() {
    return EncodePng(Pattern(16, 16)).Value();
}

TEST(PngDecode, DamagedDataGivesAnErrorNotACrash) {
    const Bytes valid = SmallValidPng();
    std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"signature only", Bytes(valid.begin(), valid.begin() + 8)},
        {"not a png", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
    };
    // The cuts fall in the first chunk's length (9), inside the header's data (20), right after
    // the header chunk (33) and further on in what follows it.
    for (std::size_t cut : {9u, 20u, 33u, 40u, 60u}) {
        cases.push_back({"truncated at " + std::to_string(cut), Bytes(valid.begin(), valid.begin() + cut)});
    }
    // The closing IEND chunk is 12 bytes long, so dropping 13 also takes the last checksum byte of
    // the chunk before it.
    cases.push_back({"truncated before the end", Bytes(valid.begin(), valid.end() - 13)});
    Bytes flipped = valid;
    flipped[50] ^= 0xFF; // inside the image data: its checksum no longer matches
    cases.push_back({"corrupt data", flipped});
    Random random(7);
    for (int i = 0; i < 20; ++i) {
        Bytes noise(static_cast<std::size_t>(random.Range(1, 400)));
        for (auto& b : noise) {
            b = static_cast<std::uint8_t>(random.Range(0, 256));
        }
        cases.push_back({"random " + std::to_string(i), noise});
        // Noise alone would fail at the signature check. Putting the eight valid bytes in front
        // makes the decoder go on to read the noise as chunks.
        Bytes tail(valid.begin(), valid.begin() + 8);
        tail.insert(tail.end(), noise.begin(), noise.end());
        cases.push_back({"signature then random " + std::to_string(i), tail});
    }
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        Result<Texture> decoded = DecodePng(bytes);
        ASSERT_FALSE(decoded.Ok());
        EXPECT_EQ(decoded.ErrorMessage().rfind("PNG: ", 0), 0u) << decoded.ErrorMessage();
    }
}

// The header alone answers, so a huge picture is measured without its pixels.
TEST(PngSize, ComesFromTheHeaderWithoutDecoding) {
    struct Case {
        std::string label;
        Bytes file;
        std::optional<ImageSize> size;
    };
    const Bytes valid = SmallValidPng();
    // This IEND directly follows the header, so the picture ends there; the chunks that Finish
    // adds come after it.
    const Bytes header = PngBuilder(8192, 6000, kRgba, 8).Chunk("IEND", {}).Finish({});
    Bytes misnamed = valid;
    // Byte 12 is the first letter of "IHDR", after 8 bytes of signature and 4 of length.
    misnamed[12] = 'X';
    const std::vector<Case> cases = {
        {"encoded", valid, ImageSize{16, 16}},
        {"header of a huge picture, no data", header, ImageSize{8192, 6000}},
        {"empty", {}, std::nullopt},
        {"signature only", Bytes(valid.begin(), valid.begin() + 8), std::nullopt},
        {"cut inside the header", Bytes(valid.begin(), valid.begin() + 20), std::nullopt},
        {"first chunk not the header", misnamed, std::nullopt},
        {"zero width", PngBuilder(0, 5, kRgb, 8).Finish({}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Result<ImageSize> size = ReadPngSize(c.file);
        // The error text is asked for only when there is one, since the message is also built from
        // successful results.
        ASSERT_EQ(size.Ok(), c.size.has_value()) << (size.Ok() ? "" : size.ErrorMessage());
        if (c.size) {
            EXPECT_EQ(size.Value(), *c.size);
        }
    }
}

TEST(PngDecode, AHeaderClaimingMorePixelsThanTheDataHoldsIsRefusedBeforeDecoding) {
    // The header promises 8192 x 8192 x 4 bytes, 256 MiB, but one pixel is packed. Deflate expands
    // by about 1032 to 1 at best, so a file under 200 bytes cannot hold that much.
    const Bytes tiny = PngBuilder(8192, 8192, kRgba, 8).Finish({{0, 0, 0, 0}});
    ASSERT_LT(tiny.size(), 200u);
    Result<Texture> decoded = DecodePng(tiny);
    ASSERT_FALSE(decoded.Ok());
    EXPECT_EQ(decoded.ErrorMessage(), "PNG: picture size is larger than its data can hold");
}

TEST(PngEncode, EmptyTextureIsAnError) {
    EXPECT_FALSE(EncodePng(Texture(0, 3)).Ok());
}

TEST(PngEncode, AnRgbPictureIsWrittenWithoutAlphaAndComesBackOpaque) {
    RgbImage image{5, 3, {}};
    for (int i = 0; i < 5 * 3 * 3; ++i) {
        image.pixels.push_back(static_cast<std::uint8_t>(i * 17));
    }
    Result<Bytes> encoded = EncodePng(image);
    ASSERT_TRUE(encoded.Ok()) << encoded.ErrorMessage();
    // The header's colour type byte: three channels, no alpha.
    EXPECT_EQ(encoded.Value()[25], kRgb);
    Result<Texture> decoded = DecodePng(encoded.Value());
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    const auto raw = decoded.Value().GetRawData();
    const Texture expected = ToTexture(image);
    const auto want = expected.GetRawData();
    EXPECT_EQ(Bytes(raw.begin(), raw.end()), Bytes(want.begin(), want.end()));
    // Checked against a plain number because the comparison above would also pass if ToTexture and
    // the decoder shared a wrong alpha.
    EXPECT_EQ(raw[3], 255);
}

TEST(PngEncode, AnEmptyOrShortRgbPictureIsAnError) {
    EXPECT_FALSE(EncodePng(RgbImage{0, 2, {}}).Ok());
    EXPECT_FALSE(EncodePng(RgbImage{2, 2, Bytes(11)}).Ok()) << "one byte short of 2 x 2 x 3";
}

} // namespace
} // namespace platform
