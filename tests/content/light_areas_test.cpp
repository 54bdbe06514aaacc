// The picture checks stand on this analysis, so it is tried on small drawn cases first.
#include "light_areas.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace content_test {
namespace {

// '#' black, 'd' grey at exactly 0.4 (dark), 'g' grey at 0.45 (light), '.' white; the first row is the top.
platform::Texture Draw(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, so a drawing needs at least one row and all its rows must be
    // equally long.
    const int width = static_cast<int>(rows[0].size());
    platform::Texture texture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)];
            const float v = c == '#' ? 0.0f : c == 'd' ? 0.4f : c == 'g' ? 0.45f : 1.0f;
            // Rows are listed from the top but texture rows count from the bottom, so in a
            // five-row drawing row 0 lands at y = 4.
            texture.SetPixel(x, height - 1 - row, {v, v, v, 1.0f});
        }
    }
    return texture;
}

struct AreaCase {
    const char* name;
    std::vector<std::string> rows;
    int areas;
    int enclosed; // areas that do not touch the picture's edge
};

class LightAreaCases : public testing::TestWithParam<AreaCase> {};

TEST_P(LightAreaCases, CountsAreasAsTheFillSpreads) {
    const LightAreas found = FindLightAreas(Draw(GetParam().rows));
    int enclosed = 0;
    for (const LightArea& area : found.areas) {
        enclosed += area.touchesEdge ? 0 : 1;
    }
    EXPECT_EQ(static_cast<int>(found.areas.size()), GetParam().areas);
    EXPECT_EQ(enclosed, GetParam().enclosed);
}

// In ClosedBox the paper around the box is one area and the three pixels inside it are the other,
// the only enclosed one. GapLeaks opens the top wall at x = 3, which joins the two into one area
// that touches the edge. The two 2 x 2 blocks of DiagonalDoesNotConnect meet only at a corner and
// so stay apart.
INSTANTIATE_TEST_SUITE_P(
    Drawings, LightAreaCases,
    testing::Values(
        AreaCase{"ClosedBox", {".......", ".#####.", ".#...#.", ".#####.", "......."}, 2, 1},
        AreaCase{"GapLeaks", {".......", ".##.##.", ".#...#.", ".#####.", "......."}, 1, 0},
        AreaCase{
            "DiagonalDoesNotConnect", {"######", "#..###", "#..###", "###..#", "###..#", "######"}, 2, 2},
        AreaCase{"ThresholdGreyIsDark", {".......", ".##d##.", ".#...#.", ".#####.", "......."}, 2, 1},
        AreaCase{"LighterGreyLeaks", {".......", ".##g##.", ".#...#.", ".#####.", "......."}, 1, 0},
        AreaCase{"AllDark", {"###", "###"}, 0, 0}),
    [](const testing::TestParamInfo<AreaCase>& p) { return std::string(p.param.name); });

// The area is an L: a band 7 wide and 2 high above a block 3 x 3. The largest square fits only in
// the 3-wide part. The middle of the bounding box falls on a black pixel, which is why the tap
// point comes from the square instead.
TEST(LightAreas, LargestSquareAndItsCentre) {
    const platform::Texture picture =
        Draw({"#########", "#.......#", "#.......#", "#...#####", "#...#####", "#...#####", "#########"});
    const LightAreas found = FindLightAreas(picture);
    ASSERT_EQ(found.areas.size(), 1u);
    EXPECT_EQ(found.areas[0].largestSquare, 3);
    EXPECT_EQ(found.areas[0].pixels, 7 + 7 + 3 * 3);
    EXPECT_EQ(found.areas[0].Width(), 7);
    EXPECT_EQ(found.areas[0].Height(), 5);
    EXPECT_EQ(found.LabelAt(found.areas[0].centreX, found.areas[0].centreY), 0);
}

TEST(LightAreas, FillStaysInsideItsArea) {
    const platform::Texture picture = Draw({".......", ".#####.", ".#...#.", ".#####.", "......."});
    const std::vector<bool> inner = FillFrom(picture, 3, 2);
    int painted = 0;
    for (bool p : inner) {
        painted += p ? 1 : 0;
    }
    EXPECT_EQ(painted, 3);
    // Index 0 is the bottom-left pixel, which belongs to the paper outside the box.
    EXPECT_FALSE(inner[0]);

    int paintedFromOutline = 0;
    // The seed (1, 1) is the box's bottom-left corner, a black pixel.
    for (bool p : FillFrom(picture, 1, 1)) {
        paintedFromOutline += p ? 1 : 0;
    }
    EXPECT_EQ(paintedFromOutline, 0);
}

} // namespace
} // namespace content_test
