// The palette: whole pages of swatches that cover the colours children reach for, people and earth included.
#include "content_paths.hpp"
#include "platform/core/fields.hpp"
#include "platform/io/json_record.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace content_test {
namespace {

constexpr std::size_t kMinPages = 3;
constexpr std::size_t kSwatchesPerPage = 12;
// The fill treats a pixel as outline when every channel is at or below this.
constexpr float kDarkLimit = 0.4f;

struct PalettePage {
    std::string name;
    std::vector<std::vector<float>> colors;
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "name", name);
        platform::Field(v, "colors", colors);
    }
};

struct Palette {
    std::vector<PalettePage> pages;
    void VisitFields(platform::FieldVisitor& v) { platform::Field(v, "pages", pages); }
};

struct Rgb {
    float r, g, b;
    float Max() const { return std::max({r, g, b}); }
    float Min() const { return std::min({r, g, b}); }
};

class PaletteTest : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(AssetSourcesDir() / "palette.json");
        ASSERT_TRUE(in) << "palette.json is missing";
        std::stringstream text;
        text << in.rdbuf();
        const auto read = platform::FromJson(text.str(), m_palette);
        ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
        for (const PalettePage& page : m_palette.pages) {
            for (const auto& c : page.colors) {
                ASSERT_EQ(c.size(), 3u) << "colours are [r, g, b] on page " << page.name;
                m_colors.push_back({c[0], c[1], c[2]});
            }
        }
    }

    int CountWhere(bool (*test)(const Rgb&)) const {
        return static_cast<int>(std::count_if(m_colors.begin(), m_colors.end(), test));
    }

    Palette m_palette;
    std::vector<Rgb> m_colors;
};

TEST_F(PaletteTest, FillsWholePagesWithValidDistinctColours) {
    ASSERT_GE(m_palette.pages.size(), kMinPages);
    for (const PalettePage& page : m_palette.pages) {
        EXPECT_EQ(page.colors.size(), kSwatchesPerPage) << page.name;
    }
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        const Rgb& c = m_colors[i];
        EXPECT_TRUE(c.Min() >= 0.0f && c.Max() <= 1.0f) << "colour " << i << " is outside 0..1";
        for (std::size_t j = 0; j < i; ++j) {
            const Rgb& o = m_colors[j];
            const float distance = std::fabs(c.r - o.r) + std::fabs(c.g - o.g) + std::fabs(c.b - o.b);
            EXPECT_GT(distance, 0.1f) << "colours " << j << " and " << i << " look the same";
        }
    }
}

TEST_F(PaletteTest, CoversBlackGreysSkinTonesAndBrowns) {
    EXPECT_GE(CountWhere([](const Rgb& c) { return c.Max() <= 0.15f; }), 1) << "black";
    EXPECT_GE(CountWhere([](const Rgb& c) {
                  return c.Max() - c.Min() <= 0.05f && c.Min() > 0.15f && c.Max() < 0.95f;
              }),
              3)
        << "greys";
    // Warm, muted colours from pale skin to deep brown: red above green above blue, not a saturated orange.
    EXPECT_GE(
        CountWhere([](const Rgb& c) { return c.r > c.g && c.g > c.b && c.b > 0.1f && c.r - c.b < 0.5f; }), 6)
        << "skin tones and browns";
    EXPECT_GE(CountWhere([](const Rgb& c) { return c.Max() >= 0.7f && c.Max() - c.Min() >= 0.5f; }), 8)
        << "bright colours";
}

// A colour dark by the fill's rule turns a painted area into outline that no later tap can recolour, so only
// black itself, which a child chooses for exactly that look, is allowed to be that dark.
TEST_F(PaletteTest, OnlyBlackIsDarkEnoughToBecomeOutline) {
    EXPECT_EQ(CountWhere([](const Rgb& c) { return c.Max() <= kDarkLimit; }), 1);
}

} // namespace
} // namespace content_test
