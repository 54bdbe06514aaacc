/*
 * Draws a fixed scene on a headless 240 by 180 screen and checks the pixels, in one test against a
 * stored PNG with some tolerance and in the others at spots whose colour can be worked out by
 * hand. The tests build the same tree through BuildFixture, attach a ScreenRenderer, request a
 * frame and step the runtime before they read the screen. Positions count from the screen's
 * centre, so moving a node means changing the sampled spots and the stored image too.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/png.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/text.hpp"
#include "testing/test_runtime.hpp"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace platform {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 180;

// Four squares of 4 by 4 texels, white where x / 4 + y / 4 is even, as at (0, 0) and (4, 4), and
// dark elsewhere. Point filtering keeps their edges hard when the sprite is enlarged.
std::shared_ptr<Sprite> Checker() {
    auto texture = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            texture->SetPixel(x, y,
                              (x / 4 + y / 4) % 2 == 0 ? Color::White() : Color{0.2f, 0.2f, 0.2f, 1.0f});
        }
    }
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 8, 8};
    return sprite;
}

Node& Place(Node& node, Vector2 position, Vector2 size, float rotation = 0.0f) {
    RectTransform& rt = node.GetRectTransform();
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    rt.SetLocalEulerAngles({0, 0, rotation});
    return node;
}

// Written in 255ths because TextShowsItsOwnColour compares the screen with 64, 51 and 89.
constexpr Color kTextColor{64 / 255.0f, 51 / 255.0f, 89 / 255.0f, 1.0f};

// Rotated and tinted images, a mask cutting a child, a half-transparent group and a line of text.
void BuildFixture(Runtime& runtime) {
    Node& canvas = runtime.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    const auto checker = Checker();
    Node& rotated = Place(canvas.CreateChild("Rotated"), {-70, 30}, {60, 60}, 30.0f);
    rotated.AddComponent<Image>().SetSprite(checker);
    Node& tinted = Place(canvas.CreateChild("Tinted"), {0, 30}, {50, 50});
    auto& tintedImage = tinted.AddComponent<Image>();
    tintedImage.SetSprite(checker);
    tintedImage.SetColor({1.0f, 0.3f, 0.3f, 1.0f});
    // The mask spans x 50 to 90 and y 10 to 50 from the centre. Its child sits (10, 10) further on
    // and spans x 50 to 110 and y 10 to 70, so it sticks out at the right and the top.
    Node& mask = Place(canvas.CreateChild("Mask"), {70, 30}, {40, 40});
    mask.AddComponent<Mask>();
    Node& cut = Place(mask.CreateChild("Cut"), {10, 10}, {60, 60});
    cut.AddComponent<Image>().SetColor({0.1f, 0.6f, 0.9f, 1.0f});
    Node& group = Place(canvas.CreateChild("Group"), {-40, -50}, {100, 40});
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    group.AddComponent<Image>().SetColor({0.1f, 0.7f, 0.2f, 1.0f});
    Node& label = Place(canvas.CreateChild("Label"), {60, -50}, {100, 40});
    auto& text = label.AddComponent<Text>();
    text.SetText("Hello");
    text.SetSize(24);
    text.SetColor(kTextColor);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty vector and no error, so it comes to light when
    // the caller checks the decoded image.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RenderGolden, FixtureSceneMatchesTheReferenceImage) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("render"), {kWidth, kHeight});
    ASSERT_TRUE(runtime->LoadScene("Golden").Ok());
    BuildFixture(runtime.Get());
    ScreenRenderer renderer(kWidth, kHeight, runtime->GetLog());
    runtime->SetFrameRenderer(&renderer);
    runtime.Step(1);
    EXPECT_FALSE(renderer.ReadScreen().Ok()) << "a headless frame nobody asked for is not drawn";
    renderer.RequestFrame();
    runtime.Step(1);
    const auto frame = renderer.ReadScreen();
    ASSERT_TRUE(frame.Ok()) << frame.ErrorMessage();

    const auto reference = testsupport::FixturePath("render/golden.png");
    // With this variable set to any value, the frame just drawn replaces the reference, and the
    // comparison then runs against the new file.
    if (std::getenv("MIRABECK_UPDATE_GOLDEN") != nullptr) {
        const auto png = EncodePng(frame.Value());
        ASSERT_TRUE(png.Ok());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is read back.
        std::ofstream(reference, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.Value().data()),
                   static_cast<std::streamsize>(png.Value().size()));
    }
    const auto expected = DecodePng(ReadBytes(reference));
    ASSERT_TRUE(expected.Ok()) << expected.ErrorMessage();
    ASSERT_EQ(expected.Value().GetWidth(), kWidth);
    ASSERT_EQ(expected.Value().GetHeight(), kHeight);
    const auto got = frame.Value().GetRawData();
    const auto want = expected.Value().GetRawData();
    int differing = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Bytes are counted, not pixels: a byte may be off by up to 6, and the test fails once a
        // 400th of them are off by more.
        if (std::abs(static_cast<int>(got[i]) - static_cast<int>(want[i])) > 6) {
            ++differing;
        }
    }
    // Anti-aliased text edges may move by a shade between library builds; shapes may not.
    EXPECT_LT(differing, static_cast<int>(got.size() / 400))
        << "channels differing from " << reference.string();
}

TEST(RenderGolden, MaskClipsAndGroupAlphaHalvesTheColour) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("render"), {kWidth, kHeight});
    ASSERT_TRUE(runtime->LoadScene("Golden").Ok());
    BuildFixture(runtime.Get());
    ScreenRenderer renderer(kWidth, kHeight, runtime->GetLog());
    runtime->SetFrameRenderer(&renderer);
    renderer.RequestFrame();
    runtime.Step(1);
    const Texture frame = renderer.ReadScreen().Value();
    const Vector2 centre{kWidth / 2.0f, kHeight / 2.0f};
    // Inside the mask the cut child shows; just outside the mask's edge, where the child would reach, white.
    const Color inside = frame.GetPixel(static_cast<int>(centre.x + 80), static_cast<int>(centre.y + 40));
    EXPECT_NEAR(inside.b, 0.9f, 0.02f);
    // This spot is 5 beyond the mask's right and top edges but well inside the child's own 110 and
    // 70, so without clipping it would be blue.
    const Color beyond = frame.GetPixel(static_cast<int>(centre.x + 95), static_cast<int>(centre.y + 55));
    EXPECT_EQ(beyond, Color::White());
    // Green at half alpha over white.
    const Color group = frame.GetPixel(static_cast<int>(centre.x - 40), static_cast<int>(centre.y - 50));
    // Half the colour plus half of white: 0.05 + 0.5 = 0.55 in red and 0.35 + 0.5 = 0.85 in green.
    EXPECT_NEAR(group.r, 0.55f, 0.02f);
    EXPECT_NEAR(group.g, 0.85f, 0.02f);
}

TEST(RenderGolden, TextShowsItsOwnColour) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("render"), {kWidth, kHeight});
    ASSERT_TRUE(runtime->LoadScene("Golden").Ok());
    BuildFixture(runtime.Get());
    ScreenRenderer renderer(kWidth, kHeight, runtime->GetLog());
    runtime->SetFrameRenderer(&renderer);
    renderer.RequestFrame();
    runtime.Step(1);
    const Texture frame = renderer.ReadScreen().Value();
    // The darkest pixel of the label is a glyph's full-coverage pixel: exactly the text's colour.
    Color darkest = Color::White();
    // The label's own box, 100 by 40 around (60, -50): x 10 to 110 and y -70 to -30 from the
    // centre. The green group ends at x 10, so a scan starting further left would take in its
    // pixels.
    for (int y = kHeight / 2 - 70; y < kHeight / 2 - 30; ++y) {
        for (int x = kWidth / 2 + 10; x < kWidth / 2 + 110; ++x) {
            const Color c = frame.GetPixel(x, y);
            if (c.r + c.g + c.b < darkest.r + darkest.g + darkest.b) {
                darkest = c;
            }
        }
    }
    EXPECT_NEAR(darkest.r * 255.0f, 64.0f, 3.0f);
    EXPECT_NEAR(darkest.g * 255.0f, 51.0f, 3.0f);
    EXPECT_NEAR(darkest.b * 255.0f, 89.0f, 3.0f);
}

} // namespace
} // namespace platform
