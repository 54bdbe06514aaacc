/*
 * Runs flood fills on small pictures written as text and checks which pixels take the paint.
 * FromArt turns rows of characters into a texture, SetLineArt fixes the outlines, Fill paints the
 * light area around a seed, and ToArt turns the result back into text with "*" for painted pixels.
 * The line art must be set first and have the picture's size, or Fill refuses. Larger plain
 * textures serve to check the alpha values of the textured styles and that a seeded generator
 * makes them repeat.
 */
#include "coloring/coloring_fill.hpp"
#include "line_art.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace Mirabeck::Coloring {
namespace {

using Testing::FromArt;
using Testing::ToArt;

constexpr platform::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Each fill draws from a generator seeded with the next number, so runs repeat exactly.
ColoringFill::GeneratorSource SeededFrom(std::uint64_t seed) {
    return [seed]() mutable { return platform::Random(seed++); };
}

// The strings run from the top row down while y counts from the bottom, so a seed lies in string
// height - 1 - y: in EnclosedArea, y = 1 of four rows is the third string.
struct PaintCase {
    const char* name;
    std::vector<std::string> picture;
    int x;
    int y; // from the bottom row
    std::vector<std::string> expected;
};

// Paint spreads to the four direct neighbours, not diagonally. In flat pixel storage the end of
// one row touches the start of the next; EdgeDoesNotWrap checks that paint does not cross there. A
// pixel at the threshold is outline, while green or blue alone above it makes a pixel light. Seeds
// on an outline or outside the picture paint nothing.
const PaintCase kPaintCases[] = {
    {"EnclosedArea",
     {"#######", "#..#..#", "#..#..#", "#######"},
     1,
     1,
     {"#######", "#**#..#", "#**#..#", "#######"}},
    {"OutlineRefused", {"#####", "#.#.#", "#####"}, 2, 1, {"#####", "#.#.#", "#####"}},
    {"PaintedAreaRepainted",
     {"#####", "#rrr#", "#r#r#", "#####"},
     1,
     1,
     {"#####", "#***#", "#*#*#", "#####"}},
    {"EdgeDoesNotWrap", {"..#..", "..#..", "..#.."}, 0, 0, {"**#..", "**#..", "**#.."}},
    {"DiagonalDoesNotConnect", {".#", "#."}, 0, 1, {"*#", "#."}},
    {"OnePixelArea", {"###", "#.#", "###"}, 1, 1, {"###", "#*#", "###"}},
    // A queue that held every light neighbour, painted or not, would outgrow a picture this small.
    {"SmallOpenPicture", {"...", "...", "..."}, 1, 1, {"***", "***", "***"}},
    {"NarrowOpenPicture", {"...", "...", "...", "...", "..."}, 1, 1, {"***", "***", "***", "***", "***"}},
    {"ThresholdGreyIsOutline", {"..d..", "..d.."}, 0, 0, {"**d..", "**d.."}},
    {"OneByteAboveThresholdIsLight", {"..l..", "##l##"}, 0, 1, {"*****", "##*##"}},
    {"LightThroughGreenOnly", {"..g..", "##g##"}, 0, 1, {"*****", "##*##"}},
    {"LightThroughBlueOnly", {"..b..", "##b##"}, 0, 1, {"*****", "##*##"}},
    {"SeedAtThresholdRefused", {".d."}, 1, 0, {".d."}},
    {"TransparentPaperIsLight", {"tt#", "..#"}, 0, 0, {"**#", "**#"}},
    {"SeedLeftOfTexture", {"..."}, -1, 0, {"..."}},
    {"SeedRightOfTexture", {"..."}, 3, 0, {"..."}},
    {"SeedAboveTexture", {"..."}, 0, 1, {"..."}},
    {"SeedBelowTexture", {"..."}, 0, -1, {"..."}},
    {"WindingArea",
     {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#...#...#", "#########"},
     3,
     3,
     {"#########", "#*******#", "#*#####*#", "#*#***#*#", "#*#*#*#*#", "#***#***#", "#########"}},
};

class PaintedSet : public testing::TestWithParam<std::tuple<PaintCase, TextureType>> {};

// Every style paints the same pixels; only their alpha differs.
TEST_P(PaintedSet, PaintsExactlyTheLightAreaOfTheSeed) {
    const auto& [paintCase, style] = GetParam();
    platform::Texture texture = FromArt(paintCase.picture);
    ColoringFill fill(SeededFrom(1));
    fill.SetLineArt(texture);
    // Fill must return true exactly when the picture changes, so the table needs no separate flag.
    EXPECT_EQ(fill.Fill(texture, paintCase.x, paintCase.y, kBlue, style),
              paintCase.expected != paintCase.picture);
    EXPECT_EQ(ToArt(texture, kBlue), paintCase.expected);

    // The rows it reports for upload hold every painted pixel, and at most a row more on either side.
    const int height = static_cast<int>(paintCase.expected.size());
    // The loop turns string indices into texture rows and finds the painted range, end excluded.
    // In EnclosedArea, strings 1 and 2 of four are rows 2 and 1, giving first = 1 and end = 3; the
    // fill may then report a start of 0 or 1 and an end of 3 or 4. If nothing is painted, end
    // stays 0.
    int first = height;
    int end = 0;
    for (int i = 0; i < height; ++i) {
        if (paintCase.expected[i].find('*') != std::string::npos) {
            first = std::min(first, height - 1 - i);
            end = std::max(end, height - i);
        }
    }
    const platform::Texture::Rows rows = fill.GetChangedRows();
    if (end == 0) {
        EXPECT_EQ(rows.count, 0);
        return;
    }
    EXPECT_LE(rows.first, first);
    EXPECT_GE(rows.first + rows.count, end);
    EXPECT_GE(rows.first, first - 1);
    EXPECT_LE(rows.first + rows.count, end + 1);
}

// kStyles is indexed by the enum value, so its order must be that of TextureType. Names such as
// "EnclosedAreaPencil" have to be unique and alphanumeric for the test framework.
std::string CaseName(const testing::TestParamInfo<PaintedSet::ParamType>& info) {
    static const char* const kStyles[] = {"Solid", "Pencil", "Glitter"};
    return std::string(std::get<0>(info.param).name) + kStyles[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintedSet,
                         testing::Combine(testing::ValuesIn(kPaintCases),
                                          testing::Values(TextureType::Solid, TextureType::Pencil,
                                                          TextureType::Glitter)),
                         CaseName);

// Outlines come from the line art: an area painted black is repainted whole and still stops at its
// outline, and neighbouring areas do not reach through it.
TEST(ColoringFill, DarkPaintNeverBecomesOutline) {
    platform::Texture texture = FromArt({"#####", "#.#.#", "#####"});
    ColoringFill fill;
    // The outlines are taken while the areas are still blank; later paint in texture does not
    // alter them.
    fill.SetLineArt(texture);
    ASSERT_TRUE(fill.Fill(texture, 1, 1, platform::Color::Black(), TextureType::Solid));
    EXPECT_TRUE(fill.Fill(texture, 1, 1, kBlue, TextureType::Solid));
    EXPECT_EQ(ToArt(texture, kBlue), (std::vector<std::string>{"#####", "#*#.#", "#####"}));
    EXPECT_FALSE(fill.Fill(texture, 2, 1, kBlue, TextureType::Solid)) << "the outline stays an outline";
}

TEST(ColoringFill, TheSameSolidColourAgainChangesNothing) {
    platform::Texture texture = FromArt({"#####", "#...#", "#####"});
    ColoringFill fill;
    fill.SetLineArt(texture);
    ASSERT_TRUE(fill.Fill(texture, 1, 1, kBlue, TextureType::Solid));
    // The seed is another pixel of the same area, which already has this colour throughout.
    EXPECT_FALSE(fill.Fill(texture, 3, 1, kBlue, TextureType::Solid));
}

// A picture whose size is not the line art's has no outlines to go by.
TEST(ColoringFill, PaintsNothingWithoutLineArtOfThePicturesSize) {
    platform::Texture texture = FromArt({"...", "..."});
    ColoringFill fill;
    EXPECT_FALSE(fill.Fill(texture, 0, 0, kBlue, TextureType::Solid));
    fill.SetLineArt(FromArt({"....", "...."}));
    EXPECT_FALSE(fill.Fill(texture, 0, 0, kBlue, TextureType::Solid));
    EXPECT_EQ(ToArt(texture, kBlue), (std::vector<std::string>{"...", "..."}));
}

TEST(ColoringFill, UnknownStyleLeavesTheTextureAlone) {
    platform::Texture texture = FromArt({"...", "..."});
    ColoringFill fill;
    fill.SetLineArt(texture);
    // The seed is light and the line art fits, so the style alone is the reason for the refusal.
    EXPECT_FALSE(fill.Fill(texture, 1, 1, kBlue, static_cast<TextureType>(3)));
    EXPECT_EQ(ToArt(texture, kBlue), (std::vector<std::string>{"...", "..."}));
}

// The work buffers are reused by every fill; each fill still starts from a clean visited grid, however
// many fills a child makes elsewhere on the picture in between.
TEST(ColoringFill, KeptFillObjectStartsEveryFillAfresh) {
    platform::Texture texture = FromArt({"..#..", "..#.."});
    ColoringFill fill(SeededFrom(1));
    fill.SetLineArt(texture);
    const platform::Color paints[] = {kBlue, {1.0f, 0.5f, 0.5f, 1.0f}};
    // The fills in between touch just the right-hand area, so marks left on the left-hand one are
    // as many fills old as the count says. The range passes 256, where a per-fill mark kept in one
    // byte would return to an earlier value.
    for (int between = 0; between < 300; ++between) {
        for (int i = 0; i < between; ++i) {
            fill.Fill(texture, 4, 0, paints[i % 2], static_cast<TextureType>(i % 3));
        }
        // The colour alternates from pass to pass. With a single colour, the paint of the previous
        // pass would hide a fill that did nothing.
        const platform::Color paint = paints[between % 2];
        fill.Fill(texture, 0, 0, paint, TextureType::Solid);
        const std::vector<std::string> left = ToArt(texture, paint);
        ASSERT_EQ(left[0].substr(0, 3), "**#") << between << " fills in between";
        ASSERT_EQ(left[1].substr(0, 3), "**#") << between << " fills in between";
    }
}

// The buffers follow the line art's height as well as its width.
TEST(ColoringFill, KeptFillObjectFollowsATallerPictureOfTheSameWidth) {
    ColoringFill fill(SeededFrom(1));
    // Each style goes from 6 pixels to 15 at the same width, so buffers resized on width alone
    // would be too small.
    for (const TextureType style : {TextureType::Solid, TextureType::Pencil, TextureType::Glitter}) {
        SCOPED_TRACE(static_cast<int>(style));
        platform::Texture low = FromArt({"...", "..."});
        fill.SetLineArt(low);
        fill.Fill(low, 1, 0, kBlue, style);
        platform::Texture tall = FromArt({"...", "...", "...", "...", "..."});
        fill.SetLineArt(tall);
        fill.Fill(tall, 1, 0, kBlue, style);
        EXPECT_EQ(ToArt(tall, kBlue), std::vector<std::string>(5, "***"));
    }
}

std::set<std::uint8_t> AlphasOfArea(platform::Texture& texture) {
    std::set<std::uint8_t> alphas;
    const auto raw = texture.GetRawData();
    for (std::size_t i = 0; i < raw.size(); i += 4) {
        alphas.insert(raw[i + 3]);
    }
    return alphas;
}

// Bytes of 0.1, 0.2, 0.3 and 0.4 as the texture rounds them.
const std::set<std::uint8_t> kTenths{26, 51, 77, 102};

TEST(ColoringFill, PencilAlphaIsAFewTenthsWhateverTheColourAlpha) {
    platform::Texture texture(64, 64);
    // A white, opaque picture has no outlines, so the fill reaches every pixel; one it missed
    // would add 255 to the set.
    std::fill(texture.GetRawData().begin(), texture.GetRawData().end(), std::uint8_t{255});
    ColoringFill fill(SeededFrom(5));
    fill.SetLineArt(texture);
    fill.Fill(texture, 10, 10, {1.0f, 0.0f, 0.0f, 0.8f}, TextureType::Pencil);
    // The colour's own alpha of 0.8 would be 204, which must not appear.
    EXPECT_EQ(AlphasOfArea(texture), kTenths);
}

TEST(ColoringFill, GlitterScattersTranslucentSpecksInTheSolidColour) {
    platform::Texture texture(64, 64);
    std::fill(texture.GetRawData().begin(), texture.GetRawData().end(), std::uint8_t{255});
    ColoringFill fill(SeededFrom(5));
    fill.SetLineArt(texture);
    fill.Fill(texture, 10, 10, {1.0f, 0.0f, 0.0f, 0.8f}, TextureType::Glitter);
    std::set<std::uint8_t> expected = kTenths;
    // 0.8 * 255 = 204 is the alpha of the solid colour between the specks.
    expected.insert(204);
    EXPECT_EQ(AlphasOfArea(texture), expected);
}

TEST(ColoringFill, TexturedStylesRepeatWithTheSameSeedAndVaryWithAnother) {
    for (const TextureType style : {TextureType::Pencil, TextureType::Glitter}) {
        SCOPED_TRACE(static_cast<int>(style));
        // Each call builds its own texture, line art and fill, so only the seed can make two
        // results differ.
        auto paint = [style](std::uint64_t seed) {
            platform::Texture texture(32, 32);
            std::fill(texture.GetRawData().begin(), texture.GetRawData().end(), std::uint8_t{255});
            ColoringFill fill(SeededFrom(seed));
            fill.SetLineArt(texture);
            fill.Fill(texture, 0, 0, kBlue, style);
            return texture.GetPixels();
        };
        EXPECT_EQ(paint(9), paint(9));
        EXPECT_NE(paint(9), paint(10));
    }
}

} // namespace
} // namespace Mirabeck::Coloring
