/*
 * Checks colour conversion to and from hex text, and replacing the alpha of hex text. The expected
 * output has eight digits and no prefix, while the input may carry a prefix and may leave the
 * alpha out, which then reads as 1.
 */
#include "util/color_ext.hpp"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(ColorExtTest, ColorToHexWritesUpperCasePairs) {
    EXPECT_EQ(ColorExt::ColorToHex({1.0f, 0.0f, 128.0f / 255.0f, 1.0f}), "FF0080FF");
    // Channels are clamped to 0..1 before they are written, so -0.5 gives 00 and 2.0 gives FF.
    EXPECT_EQ(ColorExt::ColorToHex({-0.5f, 2.0f, 0.0f, 0.0f}), "00FF0000");
}

TEST(ColorExtTest, HexToColorReadsOptionalAlpha) {
    struct Case {
        const char* hex;
        platform::Color expected;
    };
    const Case cases[] = {
        {"#FF008040", {1.0f, 0.0f, 128.0f / 255.0f, 64.0f / 255.0f}},
        {"0xFF0080", {1.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
        {"ff0080", {1.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
        {"#0x00ff00", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"00ff0080ff", {0.0f, 1.0f, 0.0f, 1.0f}}, // only exactly eight digits carry alpha
    };
    for (const Case& c : cases) {
        const auto color = ColorExt::HexToColor(c.hex);
        ASSERT_TRUE(color.has_value()) << c.hex;
        EXPECT_FLOAT_EQ(color->r, c.expected.r) << c.hex;
        EXPECT_FLOAT_EQ(color->g, c.expected.g) << c.hex;
        EXPECT_FLOAT_EQ(color->b, c.expected.b) << c.hex;
        EXPECT_FLOAT_EQ(color->a, c.expected.a) << c.hex;
    }
}

TEST(ColorExtTest, HexToColorRefusesShortOrNonHexText) {
    // "-10000" has the six characters a colour needs, so a length check alone would let it
    // through; the sign has to be refused as a non-hex digit.
    for (const char* hex : {"#FFF", "", "0x", "GG0000", "-10000"}) {
        EXPECT_FALSE(ColorExt::HexToColor(hex).has_value()) << hex;
    }
}

TEST(ColorExtTest, ColorWithNewAlphaReplacesOnlyAlpha) {
    // 0.5 * 255 is 127.5 and the expected pair is 80 (128), so the alpha is rounded and not cut
    // down to 7F.
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("#FF0080", 0.5f), "FF008080");
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("#FF0080", 3.0f), "FF0080FF");
    EXPECT_FALSE(ColorExt::ColorWithNewAlpha("#12", 0.5f).has_value());
}

} // namespace
} // namespace Vantor
