/*
 * Checks how Texture turns float colours into stored bytes, addresses pixels and samples between
 * them. Writes go through SetPixel or SetPixels and are read back as colours or as raw bytes, four
 * per pixel with the bottom row first. The sampling cases run on one small grey ramp under both
 * wrap modes and both filters. The last test covers the version number, which moves on Apply and
 * not on a pixel write.
 */
#include "platform/media/texture.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace platform {
namespace {

struct RoundCase {
    float written;
    std::uint8_t stored;
};

class TextureRounding : public ::testing::TestWithParam<RoundCase> {};

// 0.5 x 255 = 127.5 is stored as 128, and 127.4 as 127. NaN must be caught before the conversion,
// because turning it into an integer is undefined in C++; it is stored as 0.
TEST_P(TextureRounding, WritesRoundToNearestByteAndClamp) {
    const RoundCase c = GetParam();
    Texture texture(1, 1);
    texture.SetPixel(0, 0, {c.written, c.written, c.written, c.written});
    for (std::uint8_t byte : texture.GetRawData()) {
        EXPECT_EQ(byte, c.stored);
    }
    EXPECT_FLOAT_EQ(texture.GetPixel(0, 0).r, static_cast<float>(c.stored) / 255.0f);
}

INSTANTIATE_TEST_SUITE_P(Values, TextureRounding,
                         ::testing::Values(RoundCase{0.0f, 0}, RoundCase{1.0f, 255}, RoundCase{0.5f, 128},
                                           RoundCase{0.2f, 51}, RoundCase{127.4f / 255.0f, 127},
                                           RoundCase{-0.3f, 0}, RoundCase{1.7f, 255},
                                           RoundCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(Texture, RowZeroIsTheBottomOfTheRawData) {
    Texture texture(2, 3);
    texture.SetPixel(1, 0, Color::White());
    texture.SetPixel(0, 2, {1.0f, 0.0f, 0.0f, 1.0f});
    const auto raw = texture.GetRawData();
    EXPECT_EQ(raw[4], 255); // (1, 0): second pixel of the first stored row
    // Row 2 starts after two rows of two pixels of four bytes, at byte 16. The zero in the green
    // byte tells red from the white written elsewhere.
    EXPECT_EQ(raw[2 * 2 * 4 + 0], 255);
    EXPECT_EQ(raw[2 * 2 * 4 + 1], 0);
    EXPECT_EQ(texture.GetPixels()[4], (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(Texture, BulkWriteThenReadKeepsOrder) {
    Texture texture(3, 2);
    std::vector<Color> pixels;
    for (int i = 0; i < 6; ++i) {
        // Multiples of 1/255 fit a byte without loss, so the colours can be compared for exact
        // equality.
        const float v = static_cast<float>(i * 40) / 255.0f;
        const float w = static_cast<float>(255 - i * 40) / 255.0f;
        pixels.push_back({v, w, 0.0f, v});
    }
    texture.SetPixels(pixels);
    EXPECT_EQ(texture.GetPixels(), pixels);
    EXPECT_EQ(texture.GetPixel(2, 1), pixels[5]);
}

TEST(Texture, OutOfRangeReadsFollowWrapModeAndWritesAreIgnored) {
    Texture texture(3, 1);
    texture.SetPixel(0, 0, Color::White());
    // If these writes were clamped or wrapped instead of ignored, they would land on pixel 0 or 2
    // and the reads below would find grey.
    texture.SetPixel(3, 0, {0.5f, 0.5f, 0.5f, 0.5f});
    texture.SetPixel(-1, 0, {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(texture.GetPixel(-5, 0), Color::White());
    // Clamping takes (4, 9) to (2, 0), which was not written and so is still clear. Under Repeat,
    // 3 wraps to 0 and -1 to 2.
    EXPECT_EQ(texture.GetPixel(4, 9), Color::Clear());
    texture.SetWrapMode(WrapMode::Repeat);
    EXPECT_EQ(texture.GetPixel(3, 0), Color::White());
    EXPECT_EQ(texture.GetPixel(-1, 0), Color::Clear());
}

struct SampleCase {
    WrapMode wrap;
    float u;
    float v;
    float bilinear;
    float nearest;
};

// A 2 x 2 grey ramp: bottom row 0 and 1/3 (in 255ths: 0, 85), top row 2/3 and 1 (170, 255).
class TextureSampling : public ::testing::TestWithParam<SampleCase> {
protected:
    Texture texture{2, 2};
    void SetUp() override {
        const float values[] = {0.0f, 85.0f / 255.0f, 170.0f / 255.0f, 1.0f};
        for (int i = 0; i < 4; ++i) {
            texture.SetPixel(i % 2, i / 2, {values[i], values[i], values[i], 1.0f});
        }
        texture.SetWrapMode(GetParam().wrap);
    }
};

// The pixels are grey, so red, green and blue hold the same value and each read can check a
// different channel. Sample has to follow the filter mode set just before it.
TEST_P(TextureSampling, BilinearAndNearestAtNormalisedCoordinates) {
    const SampleCase c = GetParam();
    EXPECT_NEAR(texture.GetPixelBilinear(c.u, c.v).r, c.bilinear, 1e-5f);
    EXPECT_NEAR(texture.GetPixelNearest(c.u, c.v).g, c.nearest, 1e-5f);
    texture.SetFilterMode(FilterMode::Point);
    EXPECT_NEAR(texture.Sample(c.u, c.v).b, c.nearest, 1e-5f);
    texture.SetFilterMode(FilterMode::Bilinear);
    EXPECT_NEAR(texture.Sample(c.u, c.v).b, c.bilinear, 1e-5f);
}

constexpr float kThird = 1.0f / 3.0f;
// Pixel centres lie at 0.25 and 0.75. At u = 0.5 the position is 0.5 x 2 - 0.5 = 0.5, halfway
// between 0 and 1/3, which gives 1/6; the nearest read takes pixel floor(1.0) = 1. Under Repeat, u
// = 0 gives -0.5, so pixel 0 blends equally with pixel 1 from the other side.
INSTANTIATE_TEST_SUITE_P(
    Points, TextureSampling,
    ::testing::Values(
        SampleCase{WrapMode::Clamp, 0.25f, 0.25f, 0.0f, 0.0f},        // a pixel centre
        SampleCase{WrapMode::Clamp, 0.75f, 0.75f, 1.0f, 1.0f},        // the opposite centre
        SampleCase{WrapMode::Clamp, 0.5f, 0.25f, kThird / 2, kThird}, // halfway along the bottom
        SampleCase{WrapMode::Clamp, 0.5f, 0.5f, 0.5f, 1.0f},          // the middle of all four
        SampleCase{WrapMode::Clamp, 0.0f, 0.0f, 0.0f, 0.0f},          // the corner holds the edge
        SampleCase{WrapMode::Clamp, 7.0f, -3.0f, kThird, kThird},     // far outside: clamped
        SampleCase{WrapMode::Repeat, 0.0f, 0.25f, kThird / 2, 0.0f},  // left edge blends the right
        SampleCase{WrapMode::Repeat, 1.25f, 0.25f, 0.0f, 0.0f}));     // one period on

TEST(Texture, ApplyBumpsTheVersion) {
    Texture texture(1, 1);
    const std::uint64_t before = texture.GetVersion();
    texture.SetPixel(0, 0, Color::White());
    EXPECT_EQ(texture.GetVersion(), before);
    texture.Apply();
    EXPECT_GT(texture.GetVersion(), before);
}

} // namespace
} // namespace platform
