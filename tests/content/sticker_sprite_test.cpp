// The sticker scene's sprite folders hold exactly the sprites its strips, cloners and value filters rely on,
// in the sizes it is laid out with, each big enough to touch and none cut off at its edge.
#include "content_paths.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace content_test {
namespace {

// A small child's fingertip covers about this much of the 1080-unit-wide screen.
constexpr int kMinTouchSide = 50;
// Alpha at or above this counts as part of the drawing when measuring what a finger can hit.
constexpr float kSolid = 0.5f;
// Alpha allowed on a sprite's outermost pixels: a soft glow fading out, not a cut-off outline.
constexpr float kEdgeAlpha = 0.05f;

// Turns a path into a name GoogleTest accepts: sticker/ui becomes stickerXui. Every other
// character is replaced by the same X, so two cases of one suite must differ in more than their
// punctuation.
std::string TestName(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, 'X');
    return text;
}

// Loads a texture for the tests below and records the loader's message when that fails. A fatal
// assertion can't be used in a function that returns a value, so the failure is passed on as null,
// and callers must assert on the pointer before they use it.
std::shared_ptr<platform::Texture> LoadTexture(const std::string& path) {
    auto loaded = BuiltResources().LoadTexture(path);
    EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    return loaded.Ok() ? loaded.Value() : nullptr;
}

struct FolderCase {
    const char* folder;
    std::vector<std::string> names; // in the order the folder loads
};

class StickerFolderTest : public testing::TestWithParam<FolderCase> {};

// A stray or missing file changes what a strip offers, and a name without the expected prefix is never
// matched by the scene's "StartsWith" filters.
TEST_P(StickerFolderTest, LoadsWholeAsExactlyItsSprites) {
    // The whole list is compared at once, so an extra, missing, renamed or reordered sprite fails
    // the test, and so does a folder that yields nothing.
    const auto sprites = BuiltResources().LoadAllSprites(GetParam().folder);
    std::vector<std::string> names;
    for (const auto& sprite : sprites) {
        names.push_back(sprite->name);
    }
    EXPECT_EQ(names, GetParam().names);
}

// The names in each list stand in alphabetical order, and the comparison depends on it: a new
// sprite has to be entered at its sorted place, not at the end.
INSTANTIATE_TEST_SUITE_P(
    Sticker, StickerFolderTest,
    testing::Values(FolderCase{"sticker/backdrops", {"bg_beach", "bg_day", "bg_night", "bg_snow"}},
                    FolderCase{"sticker/stickers",
                               {"ball", "bear", "boat", "bow", "bunny", "car", "cat", "cupcake", "duck",
                                "hat", "owl", "star"}},
                    FolderCase{"sticker/stamps",
                               {"stamp_fish", "stamp_flower", "stamp_heart", "stamp_leaf", "stamp_moon",
                                "stamp_paw", "stamp_star", "stamp_sun"}},
                    FolderCase{"sticker/flowers",
                               {"flower_1", "flower_2", "flower_3", "flower_4", "flower_5"}},
                    FolderCase{"sticker/scoops", {"scoop_choc", "scoop_lemon", "scoop_mint", "scoop_pink"}},
                    FolderCase{"sticker/confetti",
                               {"confetti_1", "confetti_2", "confetti_3", "confetti_4", "confetti_5"}},
                    FolderCase{"sticker/weather",
                               {"moon_1", "moon_2", "moon_3", "rainbow_1", "rainbow_2", "rainbow_3", "sun_1",
                                "sun_2", "sun_3"}},
                    FolderCase{"sticker/balloon", {"b1", "b2", "b3", "b4"}},
                    FolderCase{"sticker/ui",
                               {"camera", "paint", "spade", "tab_backdrops", "tab_stamps", "tab_stickers",
                                "tab_treats"}}),
    [](const testing::TestParamInfo<FolderCase>& p) { return TestName(p.param.folder); });

// One group of sprites that must agree in size, either with a fixed size or just with each other.
struct SizeCase {
    const char* what;
    std::vector<std::string> paths;
    int width; // 0: any, as long as all share one size
    // Counts only when width is not 0; otherwise the first sprite's height replaces it.
    int height;
};

class StickerSizeTest : public testing::TestWithParam<SizeCase> {};

// Sprites that replace each other in one image (frames, stages, sizes of the balloon) share a canvas, so
// nothing jumps when one takes the place of another.
TEST_P(StickerSizeTest, SharesItsSize) {
    const SizeCase& c = GetParam();
    // Working copies, because the test parameter is const and a size of 0 is filled in during the
    // loop.
    int width = c.width;
    int height = c.height;
    for (const std::string& path : c.paths) {
        const auto texture = LoadTexture(path);
        ASSERT_NE(texture, nullptr) << path;
        // With no size given, the first sprite sets it and the rest are measured against that. For
        // the stamps, stamp_heart passes by definition and the other seven must match it. After
        // that width is no longer 0, so the size stays fixed for the rest of the loop.
        if (width == 0) {
            width = texture->GetWidth();
            height = texture->GetHeight();
        }
        EXPECT_EQ(texture->GetWidth(), width) << path;
        EXPECT_EQ(texture->GetHeight(), height) << path;
    }
}

// Prefixes each name with its folder: sticker/ui and tab_treats give sticker/ui/tab_treats, the
// form LoadTexture takes.
std::vector<std::string> InFolder(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        paths.push_back(folder + "/" + name);
    }
    return paths;
}

// The order of names matters only where the size is 0, since the first one is then the reference.
// The backdrops' 720 x 1280 grows by 1.5 in both directions to fill the screen, which is why it
// causes no distortion.
INSTANTIATE_TEST_SUITE_P(
    Sticker, StickerSizeTest,
    testing::Values(
        // Stretched to the 1080 x 1920 screen without distortion.
        SizeCase{"backdrops", InFolder("sticker/backdrops", {"bg_day", "bg_night", "bg_beach", "bg_snow"}),
                 720, 1280},
        SizeCase{"stickers",
                 InFolder("sticker/stickers", {"cat", "bunny", "duck", "bear", "owl", "ball", "car", "boat",
                                               "hat", "bow", "cupcake", "star"}),
                 200, 200},
        SizeCase{"stamps",
                 InFolder("sticker/stamps", {"stamp_heart", "stamp_star", "stamp_flower", "stamp_paw",
                                             "stamp_sun", "stamp_moon", "stamp_fish", "stamp_leaf"}),
                 0, 0},
        // The flower cloner places each clone at 120 units.
        SizeCase{"flowers",
                 InFolder("sticker/flowers", {"flower_1", "flower_2", "flower_3", "flower_4", "flower_5"}),
                 120, 120},
        SizeCase{"scoops",
                 InFolder("sticker/scoops", {"scoop_pink", "scoop_choc", "scoop_lemon", "scoop_mint"}), 0, 0},
        SizeCase{"weather",
                 InFolder("sticker/weather", {"sun_1", "sun_2", "sun_3", "rainbow_1", "rainbow_2",
                                              "rainbow_3", "moon_1", "moon_2", "moon_3"}),
                 0, 0},
        SizeCase{"balloon", InFolder("sticker/balloon", {"b1", "b2", "b3", "b4"}), 0, 0},
        SizeCase{"plant",
                 InFolder("sticker/props", {"plant_seed", "plant_sprout", "plant_bud", "plant_bloom"}), 0, 0},
        SizeCase{"dogheads", InFolder("sticker/props", {"dog_head_sit", "dog_head_beg"}), 0, 0},
        SizeCase{"tabs",
                 InFolder("sticker/ui", {"tab_stickers", "tab_stamps", "tab_backdrops", "tab_treats"}), 0, 0},
        // The chalkboard's canvas stamps a 16 x 16 dot.
        SizeCase{"dot", {"sticker/props/dot"}, 16, 16}),
    [](const testing::TestParamInfo<SizeCase>& p) { return TestName(p.param.what); });

// The extent of a sprite's drawn part in pixels; 0 x 0 means that nothing in it is solid.
struct Box {
    int width = 0;
    int height = 0;
};

// Finds the smallest rectangle around all solid pixels. Gaps inside it count as well, so separate
// parts of a drawing are measured together, from the outermost pixel of one to that of the other.
Box SolidBox(const platform::Texture& texture) {
    // The limits start inside out, left past the last column and right before the first, so the
    // first solid pixel sets all four.
    int left = texture.GetWidth();
    int right = -1;
    int bottom = texture.GetHeight();
    int top = -1;
    for (int y = 0; y < texture.GetHeight(); ++y) {
        for (int x = 0; x < texture.GetWidth(); ++x) {
            if (texture.GetPixel(x, y).a >= kSolid) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
    }
    // right is still -1 only if no pixel was solid. Both ends are inclusive, hence the + 1: solid
    // columns 10 to 59 make a width of 50.
    return right < 0 ? Box{} : Box{right - left + 1, top - bottom + 1};
}

// Everything a child taps, drags or drops onto: its drawn part, not just its canvas, is big enough.
const char* const kTouched[] = {"sticker/stickers/cat",
                                "sticker/stickers/bunny",
                                "sticker/stickers/duck",
                                "sticker/stickers/bear",
                                "sticker/stickers/owl",
                                "sticker/stickers/ball",
                                "sticker/stickers/car",
                                "sticker/stickers/boat",
                                "sticker/stickers/hat",
                                "sticker/stickers/bow",
                                "sticker/stickers/cupcake",
                                "sticker/stickers/star",
                                "sticker/stamps/stamp_heart",
                                "sticker/stamps/stamp_star",
                                "sticker/stamps/stamp_flower",
                                "sticker/stamps/stamp_paw",
                                "sticker/stamps/stamp_sun",
                                "sticker/stamps/stamp_moon",
                                "sticker/stamps/stamp_fish",
                                "sticker/stamps/stamp_leaf",
                                "sticker/flowers/flower_1",
                                "sticker/flowers/flower_2",
                                "sticker/flowers/flower_3",
                                "sticker/flowers/flower_4",
                                "sticker/flowers/flower_5",
                                "sticker/scoops/scoop_pink",
                                "sticker/scoops/scoop_choc",
                                "sticker/scoops/scoop_lemon",
                                "sticker/scoops/scoop_mint",
                                "sticker/weather/sun_1",
                                "sticker/weather/rainbow_1",
                                "sticker/weather/moon_1",
                                "sticker/backdrops/bg_day",
                                "sticker/props/tree",
                                "sticker/props/branch",
                                "sticker/props/apple",
                                "sticker/props/basket",
                                "sticker/props/bin",
                                "sticker/props/toy_box",
                                "sticker/props/shelf",
                                "sticker/props/poster_frame",
                                "sticker/props/chalkboard",
                                "sticker/props/crayon",
                                "sticker/props/dog_head_sit",
                                "sticker/props/dog_head_beg",
                                "sticker/props/bone",
                                "sticker/props/pot",
                                "sticker/props/watering_can",
                                "sticker/props/pump",
                                "sticker/props/lantern",
                                "sticker/props/cone",
                                "sticker/props/meadow",
                                "sticker/props/drawer_handle",
                                "sticker/ui/camera",
                                "sticker/ui/paint",
                                "sticker/ui/spade",
                                "sticker/ui/tab_stickers",
                                "sticker/ui/tab_stamps",
                                "sticker/ui/tab_backdrops",
                                "sticker/ui/tab_treats"};

class TouchedSpriteTest : public testing::TestWithParam<const char*> {};

// A fully faint sprite measures 0 x 0 and fails here too. The limit is inclusive: a drawn part
// exactly 50 wide passes and one of 49 does not.
TEST_P(TouchedSpriteTest, IsBigEnoughForAFinger) {
    const auto texture = LoadTexture(GetParam());
    ASSERT_NE(texture, nullptr);
    const Box box = SolidBox(*texture);
    EXPECT_GE(box.width, kMinTouchSide);
    EXPECT_GE(box.height, kMinTouchSide);
}

// The full path goes into the test name, so sprites from different folders stay distinct:
// sticker/props/bin becomes stickerXpropsXbin.
INSTANTIATE_TEST_SUITE_P(Sticker, TouchedSpriteTest, testing::ValuesIn(kTouched),
                         [](const testing::TestParamInfo<const char*>& p) { return TestName(p.param); });

// Returns the highest alpha found on the outermost ring of pixels. The maximum is enough, because
// one opaque pixel on the border already means that the drawing runs into it.
float EdgeAlpha(const platform::Texture& texture) {
    float alpha = 0.0f;
    const int w = texture.GetWidth();
    const int h = texture.GetHeight();
    for (int x = 0; x < w; ++x) {
        alpha = std::max({alpha, texture.GetPixel(x, 0).a, texture.GetPixel(x, h - 1).a});
    }
    // The side columns include the corners that the loop above has already read, which cannot
    // change a maximum.
    for (int y = 0; y < h; ++y) {
        alpha = std::max({alpha, texture.GetPixel(0, y).a, texture.GetPixel(w - 1, y).a});
    }
    return alpha;
}

// Backgrounds and slabs are meant to fill their whole rectangle.
const std::set<std::string> kFullBleed = {"sticker/backdrops/bg_day",   "sticker/backdrops/bg_night",
                                          "sticker/backdrops/bg_beach", "sticker/backdrops/bg_snow",
                                          "sticker/props/floor",        "sticker/props/meadow",
                                          "sticker/props/drawer_panel", "sticker/props/flash"};

// Walks the folder on disk instead of a list of names, so a newly added sprite is checked without
// any change here. One that is meant to reach its border has to be entered in kFullBleed.
TEST(StickerSprites, NoneIsCutOffAtItsEdge) {
    const auto root = ResourcesDir() / "sticker";
    // Must come before the walk, since the directory iterator throws when the folder does not
    // exist.
    ASSERT_TRUE(std::filesystem::is_directory(root));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        // Cuts the file path down to the resource path: sticker/props/tree.png below the resources
        // folder becomes sticker/props/tree. kFullBleed and LoadTexture both use this form without
        // an extension.
        auto path = std::filesystem::relative(entry.path(), ResourcesDir());
        path.replace_extension();
        // generic_string always uses forward slashes, so the lookup also matches on Windows.
        if (kFullBleed.contains(path.generic_string())) {
            continue;
        }
        const auto texture = LoadTexture(path.generic_string());
        ASSERT_NE(texture, nullptr) << path;
        // Does not stop the walk, so one run reports every sprite that touches its edge; a sprite
        // that fails to load does end it.
        EXPECT_LE(EdgeAlpha(*texture), kEdgeAlpha) << path.generic_string() << " touches its edge";
    }
}

// Tinted by their image colour, so they must be white where the colour should show.
TEST(StickerSprites, TintedSpritesAreWhite) {
    for (const char* path : {"sticker/props/dot", "sticker/props/crayon", "sticker/props/flash"}) {
        const auto texture = LoadTexture(path);
        ASSERT_NE(texture, nullptr) << path;
        // Only the centre is sampled, which leaves the rest of a sprite free to have other
        // colours. In the 16 x 16 dot this is pixel (8, 8).
        const platform::Color centre = texture->GetPixel(texture->GetWidth() / 2, texture->GetHeight() / 2);
        // The comparison is exact, because a tint multiplies the sprite's colour and even a slight
        // grey would darken the result.
        EXPECT_EQ(centre.r, 1.0f) << path;
        EXPECT_EQ(centre.g, 1.0f) << path;
        EXPECT_EQ(centre.b, 1.0f) << path;
        EXPECT_EQ(centre.a, 1.0f) << path;
    }
    // The flash is listed in kFullBleed and so skipped by the edge test. Here its corner has to be
    // opaque as well as its centre, which a shape with rounded or faded corners would fail.
    const auto flash = LoadTexture("sticker/props/flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetPixel(0, 0).a, 1.0f) << "the flash covers the whole screen";
}

// The child's own picture is drawn beneath the poster frame, so the frame's middle stays open.
TEST(StickerSprites, PosterFrameIsOpenInTheMiddle) {
    const auto frame = LoadTexture("sticker/props/poster_frame");
    ASSERT_NE(frame, nullptr);
    const int w = frame->GetWidth();
    const int h = frame->GetHeight();
    // Leaves out a fifth on each side, where the frame itself may be drawn, and samples the middle
    // three fifths. A height of 200 is read from row 40 up to but not including row 160, at every
    // sixth row.
    for (int y = h / 5; y < h - h / 5; y += 6) {
        for (int x = w / 5; x < w - w / 5; x += 6) {
            // Stops at the first covered point, because a closed frame would otherwise report a
            // failure for every sample.
            ASSERT_EQ(frame->GetPixel(x, y).a, 0.0f) << "frame covers the picture at " << x << ", " << y;
        }
    }
}

} // namespace
} // namespace content_test
