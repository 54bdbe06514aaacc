#include "coloring/coloring_fill.hpp"
#include "platform/media/png.hpp"
#include "reference_fill.hpp"
#include "testing/test_runtime.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace Mirabeck::Coloring {
namespace {

// Light, dark, translucent and light-grey paints, in turn.
const platform::Color kPaints[] = {
    {1.0f, 0.2f, 0.2f, 1.0f}, {0.1f, 0.1f, 0.4f, 1.0f}, {0.3f, 0.9f, 0.5f, 0.6f}, {0.8f, 0.8f, 0.8f, 1.0f}};
const TextureType kStyles[] = {TextureType::Solid, TextureType::Pencil, TextureType::Glitter};

// Taps the same places of two copies, one filled by the game's fill and one by the plain reference, and
// requires the same bytes after every tap. One fill object serves every picture in turn.
// Styles take turns tap by tap across pictures, so a few taps a picture still try every style.
class SameAsReference {
public:
    void Compare(platform::Texture picture, int taps) {
        const platform::Texture lineArt = picture;
        platform::Texture reference = picture;
        m_fill.SetLineArt(lineArt);
        platform::Random places(m_seed);
        const auto referenceSource = [this] { return platform::Random(m_seed); };
        for (int tap = 0; tap < taps; ++tap) {
            const int x = places.Range(0, picture.GetWidth());
            const int y = places.Range(0, picture.GetHeight());
            const TextureType style = kStyles[m_seed % std::size(kStyles)];
            const platform::Color paint = kPaints[(m_seed / std::size(kStyles)) % std::size(kPaints)];
            ++m_seed;
            const bool changed = m_fill.Fill(picture, x, y, paint, style);
            const std::vector<std::uint8_t> before(reference.GetRawData().begin(),
                                                   reference.GetRawData().end());
            Testing::ReferenceFill(reference, lineArt, x, y, paint, style, referenceSource);
            const auto fast = picture.GetRawData();
            const auto slow = reference.GetRawData();
            ASSERT_EQ(std::memcmp(fast.data(), slow.data(), fast.size()), 0)
                << "tap " << tap << " at (" << x << ", " << y << ") style " << static_cast<int>(style);
            ASSERT_EQ(changed, std::memcmp(before.data(), slow.data(), slow.size()) != 0) << "tap " << tap;
        }
    }

private:
    std::uint64_t m_seed = 1;
    ColoringFill m_fill{[this] { return platform::Random(m_seed); }};
};

platform::Texture Noise(int width, int height, int darkPercent, std::uint64_t seed) {
    platform::Texture texture(width, height);
    platform::Random random(seed);
    const auto raw = texture.GetRawData();
    for (std::size_t i = 0; i < raw.size(); i += 4) {
        const std::uint8_t level = random.Range(0, 100) < darkPercent ? 0 : 255;
        raw[i] = raw[i + 1] = raw[i + 2] = level;
        raw[i + 3] = 255;
    }
    return texture;
}

// Ragged areas near the point where light pixels stop connecting; more taps than the visited grid's
// stamps last, on pictures of changing size; and an open picture whose breadth-first front runs to
// hundreds of pixels, so the textured fills' queue outgrows its ring several times.
TEST(FillAgainstReference, NoisePictures) {
    SameAsReference check;
    std::uint64_t seed = 1;
    for (const auto& [width, height, darkPercent, taps] :
         {std::tuple{97, 61, 42, 300}, std::tuple{40, 120, 30, 60}, std::tuple{97, 61, 55, 40},
          std::tuple{1, 50, 20, 20}, std::tuple{300, 200, 15, 12}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        check.Compare(Noise(width, height, darkPercent, ++seed), taps);
    }
}

TEST(FillAgainstReference, ShippedPictures) {
    const std::filesystem::path folder = testsupport::BuiltAssetsPath() / "resources" / "pictures" / "set0";
    SameAsReference check;
    int pictures = 0;
    for (int number = 1; std::filesystem::exists(folder / (std::to_string(number) + ".png")); ++number) {
        const std::filesystem::path path = folder / (std::to_string(number) + ".png");
        SCOPED_TRACE(path.string());
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        auto picture = platform::DecodePng(bytes);
        ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
        check.Compare(std::move(picture).Value(), 2);
        ++pictures;
    }
    if (pictures == 0) {
        GTEST_SKIP() << "no pictures in " << folder;
    }
}

} // namespace
} // namespace Mirabeck::Coloring
