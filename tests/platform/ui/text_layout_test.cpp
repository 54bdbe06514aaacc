/*
 * Checks LayOutText, which breaks a text into lines and shrinks its pixel size until it fits a
 * box. A measurer with simple made-up widths replaces a real font, so the expected breaks and
 * sizes can be worked out by hand. Each case gives a text and a box, and the one test compares the
 * lines, the chosen size, the fit and the measured extents.
 */
#include "platform/ui/text_layout.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

// Each byte is half the pixel size wide; a line is the pixel size tall.
class HalfEmMeasurer final : public TextMeasurer {
public:
    // Counts bytes, not letters: the two-byte letter in "NeverSplitsALetter" is 20 px wide at 20
    // px, so a 30 px box holds one and a half and must break after the first.
    Vector2 Measure(std::string_view text, int pixelSize) override {
        ++calls;
        return {static_cast<float>(text.size()) * static_cast<float>(pixelSize) * 0.5f,
                static_cast<float>(pixelSize)};
    }
    int calls = 0;
};

struct LayoutCase {
    const char* name;
    std::string text;
    // Written in the cases as width and height, the starting pixel size, the smallest allowed size
    // and whether to wrap.
    TextBox box;
    std::vector<std::string> lines;
    int pixelSize;
    bool fits;
};

class TextLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

// In "TooTallShrinksToTheLargestThatFits" two lines at 20 px are 40 tall in a box of 30; at 16
// they are still 32, at 15 exactly 30, so 15 is chosen. In "StopsAtTheSmallestSize" 12 px is the
// limit: "aa bb cc" is 48 wide and goes on one line, but two lines are 24 tall in a box of 20, so
// the layout is returned with fits false.
TEST_P(TextLayoutCases, BreaksAndShrinksToItsBox) {
    const LayoutCase& c = GetParam();
    HalfEmMeasurer measurer;
    const TextLayout layout = LayOutText(c.text, c.box, measurer);
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        lines.push_back(line.text);
        // The width belongs to the line's final text at the final size, so a space dropped at a
        // break must not be counted.
        EXPECT_FLOAT_EQ(line.width, static_cast<float>(line.text.size() * layout.pixelSize) * 0.5f);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(layout.pixelSize, c.pixelSize);
    EXPECT_EQ(layout.fits, c.fits);
    // Lines stack without extra spacing, and a blank line takes its full height.
    EXPECT_FLOAT_EQ(layout.size.y, static_cast<float>(layout.pixelSize * static_cast<int>(lines.size())));
}

// At 20 px a byte is 10 px wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutCases,
    ::testing::Values(
        LayoutCase{"OneLineAsGiven", "aa bb cc", {{50, 100}, 20, 20, false}, {"aa bb cc"}, 20, false},
        LayoutCase{"FitsOnOneLine", "aa bb", {{50, 20}, 20, 20, true}, {"aa bb"}, 20, true},
        LayoutCase{"WrapsAtSpaces", "aa bb cc", {{50, 100}, 20, 20, true}, {"aa bb", "cc"}, 20, true},
        LayoutCase{"RunsOfSpacesAreOne", "aa   bb  cc", {{50, 100}, 20, 20, true}, {"aa bb", "cc"}, 20, true},
        LayoutCase{"LongWordBreaksWhereItMust",
                   "a bcdefghij",
                   {{35, 100}, 20, 20, true},
                   {"a", "bcd", "efg", "hij"},
                   20,
                   true},
        LayoutCase{"LineFeedsKeepBlankLines", "a\n\nb", {{50, 100}, 20, 20, true}, {"a", "", "b"}, 20, true},
        LayoutCase{"NeverSplitsALetter",
                   "\xc3\xa9\xc3\xa9\xc3\xa9",
                   {{30, 100}, 20, 20, true},
                   {"\xc3\xa9", "\xc3\xa9", "\xc3\xa9"},
                   20,
                   true},
        LayoutCase{"NarrowerThanALetterStillEnds", "ab", {{5, 100}, 20, 20, true}, {"a", "b"}, 20, false},
        LayoutCase{"TooTallShrinksToTheLargestThatFits",
                   "aa bb cc dd",
                   {{50, 30}, 20, 8, true},
                   {"aa bb", "cc dd"},
                   15,
                   true},
        LayoutCase{
            "OneLineShrinksToItsWidth", "abcdefghij", {{50, 100}, 20, 4, false}, {"abcdefghij"}, 10, true},
        LayoutCase{
            "StopsAtTheSmallestSize", "aa bb cc dd", {{50, 20}, 20, 12, true}, {"aa bb cc", "dd"}, 12, false},
        LayoutCase{"WithoutASmallestSizeKeepsItsSize",
                   "aa bb cc dd",
                   {{50, 20}, 20, 20, true},
                   {"aa bb", "cc dd"},
                   20,
                   false}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace platform
