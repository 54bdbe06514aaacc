/*
 * Exercises the helpers that set colour and alpha on images and texts, and those that copy an
 * image's sprite name, position, size and rotation into a data object and back. Components are
 * added to real nodes, so a change made through a helper is read back from the component or from
 * its node's rectangle.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "util/image_extensions.hpp"
#include "util/text_ext.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Vantor {
namespace {

struct ColorCase {
    std::vector<float> rgba;
    platform::Color expected;
};

// Starting from (0.1, 0.2, 0.3, 0.4), the first channels given change and the rest stay.
const ColorCase kColorCases[] = {
    {{}, {0.1f, 0.2f, 0.3f, 0.4f}},
    {{1.0f}, {1.0f, 0.2f, 0.3f, 0.4f}},
    {{1.0f, 0.9f, 0.8f}, {1.0f, 0.9f, 0.8f, 0.4f}},
    {{1.0f, 0.9f, 0.8f, 0.7f}, {1.0f, 0.9f, 0.8f, 0.7f}},
    {{1.0f, 0.9f, 0.8f, 0.7f, 0.6f}, {1.0f, 0.9f, 0.8f, 0.7f}},
};

TEST(ElementExtTest, SetColorTakesThePrefixOfChannels) {
    platform::Node node("Element");
    platform::Image& img = node.AddComponent<platform::Image>();
    platform::Text& txt = node.AddComponent<platform::Text>();
    for (const ColorCase& c : kColorCases) {
        // Both colours go back to the starting value in each pass, because channels that a case
        // leaves out must show the starting value and not one left by the case before.
        img.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
        txt.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
        ImageExtensions::SetColor(img, c.rgba);
        TextExt::SetColor(txt, c.rgba);
        EXPECT_EQ(img.GetColor(), c.expected) << c.rgba.size() << " values";
        EXPECT_EQ(txt.GetColor(), c.expected) << c.rgba.size() << " values";
    }
    // The colour is still the one from the last case, (1.0, 0.9, 0.8, 0.7), which is why only the
    // alpha differs in the check below.
    ImageExtensions::SetAlpha(img, 0.25f);
    TextExt::SetAlpha(txt, 0.5f);
    EXPECT_EQ(img.GetColor(), (platform::Color{1.0f, 0.9f, 0.8f, 0.25f}));
    EXPECT_FLOAT_EQ(ImageExtensions::Alpha(img), 0.25f);
    EXPECT_FLOAT_EQ(TextExt::Alpha(txt), 0.5f);
}

TEST(ElementExtTest, ImageDataRoundTripsPlacement) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "cat";
    sprite->rect = {0, 0, 300, 150};
    platform::Node parent("Parent");
    platform::Node& node = parent.CreateChild("Sticker");
    platform::Image& img = node.AddComponent<platform::Image>();
    EXPECT_EQ(ImageExtensions::SpriteName(img), "");

    img.SetSprite(sprite);
    // The sprite is 300 x 150, a ratio of 2 to 1, so limiting the longer side to 100 gives 100 x
    // 50. The sprite has to be set first.
    ImageExtensions::SetMaxSize(img, 100.0f);
    EXPECT_FLOAT_EQ(node.GetRectTransform().GetRect().width, 100.0f);
    EXPECT_FLOAT_EQ(node.GetRectTransform().GetRect().height, 50.0f);

    // The size and angle are chosen to show the rounding on the way out: 33.3333 comes back as
    // 33.33, and 12.5 is a tie that goes to the even 12.
    ImageExtensions::SetImageData(img, sprite, ImageData("cat", {12.0f, -4.0f}, {33.3333f, 20.0f}, 12.5f));
    const ImageData data = ImageExtensions::ImageData(img);
    EXPECT_EQ(data.m_spriteName, "cat");
    EXPECT_EQ(data.m_pos, (platform::Vector2{12.0f, -4.0f}));
    EXPECT_FLOAT_EQ(data.m_size.x, 33.33f);
    EXPECT_FLOAT_EQ(data.m_size.y, 20.0f);
    EXPECT_FLOAT_EQ(data.m_rotation, 12.0f);

    // This constructor takes a new name and keeps the placement of the data it is given.
    const ImageData renamed("dog", data);
    EXPECT_EQ(renamed.m_spriteName, "dog");
    EXPECT_EQ(renamed.m_pos, data.m_pos);
}

} // namespace
} // namespace Vantor
