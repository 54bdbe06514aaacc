// The sprites the scenes name exist, and the UI sprites keep the shapes the scenes are laid out with.
#include "content_paths.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/resources.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace content_test {
namespace {

// Buttons are big enough for a small child's finger and no bigger than a fifth of a phone's width.
constexpr int kMinButtonSide = 140;
constexpr int kMaxButtonSide = 260;

// Scene files are searched as plain text rather than parsed, so a sprite reference is found at
// whatever depth and under whatever key it stands.
TEST(SceneSprites, EverySpriteASceneNamesExists) {
    platform::Resources& resources = BuiltResources();
    for (const char* folder : {"scenes", "templates"}) {
        const auto dir = AssetsDir() / folder;
        // A folder that does not exist is passed over without a failure, so this test does not
        // prove that either folder is there.
        if (!std::filesystem::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string content = text.str();
            // The opening quote is part of the marker, so only strings that start with the prefix
            // match, not text that mentions it further in.
            const std::string marker = "\"sprite:";
            for (auto at = content.find(marker); at != std::string::npos; at = content.find(marker, at + 1)) {
                const auto begin = at + marker.size();
                // The path runs from just after the marker to the next quote: "sprite:ui/title"
                // gives ui/title. The second argument of substr is a length, hence the subtraction
                // of begin.
                const std::string path = content.substr(begin, content.find('"', begin) - begin);
                EXPECT_TRUE(resources.LoadSprite(path).Ok())
                    << entry.path().filename().string() << " names missing sprite " << path;
            }
        }
    }
}

// Names carry no folder, since LoadUi puts "ui/" in front. Each entry becomes a test of its own,
// held to the size and corner rules for buttons.
const char* const kButtons[] = {"btn_play",       "btn_music_on",    "btn_music_off",     "btn_sound_on",
                                "btn_sound_off",  "btn_more_games",  "btn_home",          "btn_undo",
                                "btn_delete",     "btn_to_sticker",  "btn_next",          "btn_prev",
                                "btn_level_next", "btn_level_prev",  "btn_yes",           "btn_no",
                                "btn_fill_style", "btn_style_solid", "btn_style_glitter", "btn_style_pencil"};

// These only have to load here; the swatch disc, its ring and overlays and the level frame are
// measured in the tests further down.
const char* const kOtherSprites[] = {
    "style_mark",       "swatch_disc", "swatch_ring",     "swatch_pencil", "swatch_glitter",
    "level_slot_frame", "bg_menu",     "bg_level_select", "bg_game",       "title",
    "popup_panel",      "ContentBG",   "sign_unsaved",    "key_arrow"};

// GoogleTest advises against underscores in test names, so btn_play runs as btnplay. Names within
// a suite must be unique, so two sprites may not differ in underscores alone.
std::string CaseName(const testing::TestParamInfo<const char*>& p) {
    std::string name = p.param;
    std::erase(name, '_');
    return name;
}

platform::Result<std::shared_ptr<platform::Texture>> LoadUi(const char* name) {
    return BuiltResources().LoadTexture(std::string("ui/") + name);
}

class ButtonSpriteTest : public testing::TestWithParam<const char*> {};

TEST_P(ButtonSpriteTest, IsARoundButtonAFingerCanHit) {
    auto loaded = LoadUi(GetParam());
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    const platform::Texture& texture = *loaded.Value();
    // Width equals height here, so the two limits below need to test the width only.
    EXPECT_EQ(texture.GetWidth(), texture.GetHeight());
    EXPECT_GE(texture.GetWidth(), kMinButtonSide);
    EXPECT_LE(texture.GetWidth(), kMaxButtonSide);
    // Round: the corners are see-through, so the button never shows a square edge.
    EXPECT_EQ(texture.GetPixel(0, 0).a, 0.0f);
    // Together with (0, 0) this samples two opposite corners; the other two are not read.
    EXPECT_EQ(texture.GetPixel(texture.GetWidth() - 1, texture.GetHeight() - 1).a, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ui, ButtonSpriteTest, testing::ValuesIn(kButtons), CaseName);

class OtherSpriteTest : public testing::TestWithParam<const char*> {};

TEST_P(OtherSpriteTest, Loads) {
    auto loaded = LoadUi(GetParam());
    EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
}

INSTANTIATE_TEST_SUITE_P(Ui, OtherSpriteTest, testing::ValuesIn(kOtherSprites), CaseName);

TEST(SwatchSprites, DiscIsWhiteSoItTakesTheSwatchColourAndOverlaysCoverIt) {
    auto disc = LoadUi("swatch_disc");
    ASSERT_TRUE(disc.Ok()) << disc.ErrorMessage();
    const platform::Texture& d = *disc.Value();
    // One pixel stands for the whole disc. Tinting multiplies colours, so only pure white shows
    // the swatch colour unchanged.
    const platform::Color centre = d.GetPixel(d.GetWidth() / 2, d.GetHeight() / 2);
    EXPECT_EQ(centre.r, 1.0f);
    EXPECT_EQ(centre.g, 1.0f);
    EXPECT_EQ(centre.b, 1.0f);
    EXPECT_EQ(centre.a, 1.0f);
    // An overlay of another size would not line up with the disc when both are drawn at their own
    // size.
    for (const char* overlay : {"swatch_pencil", "swatch_glitter"}) {
        auto o = LoadUi(overlay);
        ASSERT_TRUE(o.Ok()) << o.ErrorMessage();
        EXPECT_EQ(o.Value()->GetWidth(), d.GetWidth()) << overlay;
        EXPECT_EQ(o.Value()->GetHeight(), d.GetHeight()) << overlay;
    }
    auto ring = LoadUi("swatch_ring");
    ASSERT_TRUE(ring.Ok()) << ring.ErrorMessage();
    EXPECT_GT(ring.Value()->GetWidth(), d.GetWidth()) << "the ring goes round the disc";
}

TEST(LevelSlot, FrameLeavesTheThumbnailSquareOpen) {
    auto frame = LoadUi("level_slot_frame");
    ASSERT_TRUE(frame.Ok()) << frame.ErrorMessage();
    const platform::Texture& f = *frame.Value();
    constexpr int kThumbSide = 210;
    // Both sides must be at least 210, or the offsets below would turn negative and the loop would
    // read outside the texture.
    ASSERT_GE(f.GetWidth(), kThumbSide);
    ASSERT_GE(f.GetHeight(), kThumbSide);
    // The thumbnail square is taken to sit in the middle of the frame: a frame 250 wide gives x0 =
    // 20, so the square covers columns 20 to 229.
    const int x0 = (f.GetWidth() - kThumbSide) / 2;
    const int y0 = (f.GetHeight() - kThumbSide) / 2;
    // The 2-pixel inset lets the frame's inner edge overlap the square slightly. A step of 8 gives
    // 26 samples each way, enough to notice a broad cover but not a thin line between samples.
    for (int y = y0 + 2; y < y0 + kThumbSide - 2; y += 8) {
        for (int x = x0 + 2; x < x0 + kThumbSide - 2; x += 8) {
            ASSERT_EQ(f.GetPixel(x, y).a, 0.0f) << "frame covers the thumbnail at " << x << ", " << y;
        }
    }
}

} // namespace
} // namespace content_test
