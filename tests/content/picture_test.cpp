// Every picture of set 0 must colour well: closed areas a finger can hit, dark outlines that stop the fill,
// and a catalogue thumbnail made from the picture itself.
#include "content_paths.hpp"
#include "light_areas.hpp"
#include "platform/media/png.hpp"
#include "platform/media/texture.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace content_test {
namespace {

constexpr int kPictureCount = 24;
constexpr int kPictureWidth = 2000;
constexpr int kPictureHeight = 1500;
// The background is the paper around the drawing, taken at the top-left corner, where the sky is: a ground
// line may close off the bottom.
constexpr int kTopRow = kPictureHeight - 1;
constexpr int kThumbSide = 210;
constexpr int kThumbBlock = 15;
constexpr double kThumbTolerance = 0.03;
constexpr int kMinAreas = 8;
constexpr int kMaxAreas = 40;
// Every area spans at least 40 px each way and holds a 40 px disc, whose inscribed square is 28 px.
constexpr int kMinAreaSpan = 40;
constexpr int kMinAreaSquare = 28;
// Light specks of a few pixels where anti-aliased strokes meet are not areas anyone can tap.
constexpr int kMaxSpeckPixels = 48;
// Mid-tone pixels are the anti-aliased edge of an outline, never a stroke of their own.
constexpr int kEdgeReach = 2;
// Pixels this light (0.7 and up in every channel) read as paper; faint seams between white shapes are
// allowed.
constexpr std::uint8_t kPaperByte = 179;

std::filesystem::path PicturePath(int n) {
    return ResourcesDir() / "pictures/set0" / (std::to_string(n) + ".png");
}
std::filesystem::path ThumbPath(int n) {
    return ResourcesDir() / "pictures/set0/thumb" / (std::to_string(n) + ".png");
}

// Read past the resource cache: two dozen full-size pictures kept for the whole run would be a lot of memory.
platform::Result<platform::Texture> LoadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return platform::Error{"cannot read " + path.string()};
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return platform::DecodePng(bytes);
}

class PictureTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        auto loaded = LoadPng(PicturePath(GetParam()));
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        m_picture = std::make_unique<platform::Texture>(std::move(loaded).Value());
        ASSERT_EQ(m_picture->GetWidth(), kPictureWidth);
        ASSERT_EQ(m_picture->GetHeight(), kPictureHeight);
    }

    std::unique_ptr<platform::Texture> m_picture;
};

TEST_P(PictureTest, HasEnoughClosedAreasAFingerCanHit) {
    const LightAreas found = FindLightAreas(*m_picture);
    const int background = found.LabelAt(0, kTopRow);
    ASSERT_NE(background, -1) << "the top-left corner of the picture is not paper";
    int areas = 0;
    for (std::size_t i = 0; i < found.areas.size(); ++i) {
        const LightArea& area = found.areas[i];
        if (static_cast<int>(i) == background || area.pixels <= kMaxSpeckPixels) {
            continue;
        }
        ++areas;
        EXPECT_TRUE(area.Width() >= kMinAreaSpan && area.Height() >= kMinAreaSpan &&
                    area.largestSquare >= kMinAreaSquare)
            << "area around (" << area.centreX << ", " << area.centreY
            << ") from the bottom left is too small: " << area.Width() << " x " << area.Height()
            << " px, holding a square of " << area.largestSquare;
    }
    EXPECT_GE(areas, kMinAreas);
    EXPECT_LE(areas, kMaxAreas);
}

TEST_P(PictureTest, FillFromEveryAreaCentreStaysOffTheBackground) {
    const LightAreas found = FindLightAreas(*m_picture);
    const int background = found.LabelAt(0, kTopRow);
    for (std::size_t i = 0; i < found.areas.size(); ++i) {
        const LightArea& area = found.areas[i];
        if (static_cast<int>(i) == background || area.pixels <= kMaxSpeckPixels) {
            continue;
        }
        const std::vector<bool> painted = FillFrom(*m_picture, area.centreX, area.centreY);
        EXPECT_FALSE(painted[static_cast<std::size_t>(kTopRow) * kPictureWidth])
            << "a fill at (" << area.centreX << ", " << area.centreY << ") reaches the background";
    }
}

TEST_P(PictureTest, OutlinesAreDarkWithOnlyAnAntiAliasedEdge) {
    const int width = m_picture->GetWidth();
    const int height = m_picture->GetHeight();
    const auto data = m_picture->GetRawData();
    auto pixel = [&](int x, int y) { return data.data() + (static_cast<std::size_t>(y) * width + x) * 4; };
    auto isPaper = [](const std::uint8_t* p) {
        return p[0] >= kPaperByte && p[1] >= kPaperByte && p[2] >= kPaperByte;
    };
    int strays = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = pixel(x, y);
            if (isPaper(p) || !IsLight(p)) {
                continue;
            }
            bool nearDark = false;
            for (int dy = -kEdgeReach; dy <= kEdgeReach && !nearDark; ++dy) {
                for (int dx = -kEdgeReach; dx <= kEdgeReach && !nearDark; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    nearDark = nx >= 0 && ny >= 0 && nx < width && ny < height && !IsLight(pixel(nx, ny));
                }
            }
            if (!nearDark && strays++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    EXPECT_EQ(strays, 0)
        << "mid-tone pixels away from any dark outline, a grey or coloured stroke, first at (" << firstX
        << ", " << firstY << ") from the bottom left";
}

TEST_P(PictureTest, ThumbnailIsThePictureStretchedToTheSquare) {
    auto loaded = LoadPng(ThumbPath(GetParam()));
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    const platform::Texture& thumb = loaded.Value();
    ASSERT_EQ(thumb.GetWidth(), kThumbSide);
    ASSERT_EQ(thumb.GetHeight(), kThumbSide);
    // Compared block by block: where single bilinear samples land on a thin line depends on rounding, but
    // the share of ink in a block does not.
    double difference = 0.0;
    for (int by = 0; by < kThumbSide; by += kThumbBlock) {
        for (int bx = 0; bx < kThumbSide; bx += kThumbBlock) {
            double expected = 0.0;
            double actual = 0.0;
            for (int y = by; y < by + kThumbBlock; ++y) {
                for (int x = bx; x < bx + kThumbBlock; ++x) {
                    const platform::Color e =
                        m_picture->GetPixelBilinear((static_cast<float>(x) + 0.5f) / kThumbSide,
                                                    (static_cast<float>(y) + 0.5f) / kThumbSide);
                    const platform::Color a = thumb.GetPixel(x, y);
                    expected += e.r + e.g + e.b;
                    actual += a.r + a.g + a.b;
                }
            }
            difference += std::fabs(expected - actual) / (3.0 * kThumbBlock * kThumbBlock);
        }
    }
    const double blocks = (kThumbSide / kThumbBlock) * (kThumbSide / kThumbBlock);
    EXPECT_LT(difference / blocks, kThumbTolerance) << "the thumbnail shows another picture";
}

INSTANTIATE_TEST_SUITE_P(Set0, PictureTest, testing::Range(1, kPictureCount + 1));

TEST(PictureSet, HasNoPictureBeyondTheLast) {
    EXPECT_FALSE(std::filesystem::exists(PicturePath(kPictureCount + 1)));
}

} // namespace
} // namespace content_test
