/*
 * Checks how a node tree becomes quads, when a frame already drawn may stand for a new one, and
 * which texture rows reach the screen. The first two suites call BuildDrawList directly with a
 * fixed text measurer and need no renderer, while the partial upload test runs a ScreenRenderer
 * and reads its pixels back. Texture versions link the later tests: applying pixels raises the
 * version, which makes a taken snapshot stale and decides whether a range of rows is enough to
 * upload.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "testing/test_runtime.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace platform {
namespace {

// Keeps the results free of any font: ten units of width for each byte of text, and the pixel size
// as height. Hello and Howdy both measure 50, so TextOfTheSameLength cannot pass on a changed size
// alone.
class FixedMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(std::string_view text, int pixelSize) override {
        return {static_cast<float>(text.size() * 10), static_cast<float>(pixelSize)};
    }
};

// The sprite covers its whole texture, so the expected uv values are plain fractions of it. A new
// texture is made on each call, which the OtherTexture case relies on.
std::shared_ptr<Sprite> SpriteOf(int width, int height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(width, height);
    sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return sprite;
}

struct CoverCase {
    const char* name;
    Vector2 spriteSize;
    Vector2 rectSize;
    Vector2 pivot;
    // Given as x, y, width and height, not as two corners: {0, 0.375, 1, 0.25} runs from 0.375 to
    // 0.625 in y.
    Rect uv; // the expected uv rectangle
};

class ImageCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(ImageCover, ShowsThePartOfTheSpriteThatCoversTheRectangleAtItsOwnAspect) {
    const CoverCase& c = GetParam();
    testsupport::TestRuntime runtime(testsupport::FixturePath("render"), {400, 400});
    Node& canvas = runtime->CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& node = canvas.CreateChild("Background");
    node.GetRectTransform().SetSizeDelta(c.rectSize);
    auto& image = node.AddComponent<Image>();
    image.SetSprite(SpriteOf(static_cast<int>(c.spriteSize.x), static_cast<int>(c.spriteSize.y)));
    image.SetFit(ImageFit::Cover);
    image.SetFitPivot(c.pivot);
    FixedMeasurer measurer;
    DrawList list;
    Node* roots[] = {&canvas};
    BuildDrawList(roots, measurer, list);
    // One quad is expected even for a rectangle of no width, and stopping here guards the index
    // below.
    ASSERT_EQ(list.GetQuads().size(), 1u);
    const DrawQuad& quad = list.GetQuads()[0];
    EXPECT_NEAR(quad.uv[0].x, c.uv.XMin(), 1e-5f);
    EXPECT_NEAR(quad.uv[0].y, c.uv.YMin(), 1e-5f);
    EXPECT_NEAR(quad.uv[2].x, c.uv.XMax(), 1e-5f);
    EXPECT_NEAR(quad.uv[2].y, c.uv.YMax(), 1e-5f);
}

// In Wider, a 100x200 sprite covers 200x100 at scale 2, so 100 / 2 = 50 of its 200 rows show, a
// height of 0.25. The pivot divides the hidden 0.75: 0.5 * 0.75 = 0.375 lies below, or nothing
// with a pivot of 0. Taller does the same in x: 100 of 200 columns show, from 0.5 * 0.5 = 0.25, or
// from 0.5 with a pivot of 1. EmptyRect has no usable aspect and expects the full sprite.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ImageCover,
    ::testing::Values(CoverCase{"Same", {100, 200}, {50, 100}, {0.5f, 0.5f}, {0, 0, 1, 1}},
                      CoverCase{"Wider", {100, 200}, {200, 100}, {0.5f, 0.5f}, {0, 0.375f, 1, 0.25f}},
                      CoverCase{"WiderKeepsBottom", {100, 200}, {200, 100}, {0.5f, 0.0f}, {0, 0, 1, 0.25f}},
                      CoverCase{"Taller", {200, 100}, {100, 100}, {0.5f, 0.5f}, {0.25f, 0, 0.5f, 1}},
                      CoverCase{"TallerKeepsRight", {200, 100}, {100, 100}, {1.0f, 0.5f}, {0.5f, 0, 0.5f, 1}},
                      CoverCase{"EmptyRect", {200, 100}, {0, 100}, {0.5f, 0.5f}, {0, 0, 1, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

// A canvas with an image and a text, and what one change to it does to a frame already drawn.
struct Change {
    const char* name;
    // The output size comes by reference so that a case can change it without touching either
    // node.
    std::function<void(Node& image, Node& label, Vector2& output)> apply;
    bool showsTheSame;
};

class FrameChanges : public ::testing::TestWithParam<Change> {};

TEST_P(FrameChanges, AFrameIsDrawnAgainOnlyWhenItWouldShowSomethingElse) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("render"), {400, 400});
    Node& canvas = runtime->CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& picture = canvas.CreateChild("Picture");
    picture.GetRectTransform().SetSizeDelta({100, 100});
    picture.AddComponent<Image>().SetSprite(SpriteOf(4, 4));
    Node& label = canvas.CreateChild("Label");
    label.GetRectTransform().SetSizeDelta({100, 40});
    label.AddComponent<Text>().SetText("Hello");
    FixedMeasurer measurer;
    DrawList list;
    Node* roots[] = {&canvas};
    Vector2 output{400, 400};
    BuildDrawList(roots, measurer, list);
    FrameSnapshot shown;
    EXPECT_FALSE(shown.Shows(list, 400, 400)) << "nothing drawn yet";
    // The same list is rebuilt below, so the snapshot has to hold what it needs and not rely on
    // the list staying as it is.
    shown.Take(list, 400, 400);

    GetParam().apply(picture, label, output);
    BuildDrawList(roots, measurer, list);
    EXPECT_EQ(shown.Shows(list, static_cast<int>(output.x), static_cast<int>(output.y)),
              GetParam().showsTheSame);
}

// PixelsApplied and PixelsWrittenNotApplied show that Apply is what counts: a pixel merely set
// does not make the frame stale. OtherTexture swaps in a texture of equal size, so comparing sizes
// would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameChanges,
    ::testing::Values(
        Change{"Nothing", [](Node&, Node&, Vector2&) {}, true},
        Change{"Moved",
               [](Node& i, Node&, Vector2&) {
                   i.GetRectTransform().SetAnchoredPosition({1, 0});
               },
               false},
        Change{"Tinted",
               [](Node& i, Node&, Vector2&) {
                   i.GetComponent<Image>()->SetColor({1, 0, 0, 1});
               },
               false},
        Change{"PixelsApplied",
               [](Node& i, Node&, Vector2&) { i.GetComponent<Image>()->GetSprite()->texture->Apply(); },
               false},
        Change{"PixelsWrittenNotApplied",
               [](Node& i, Node&, Vector2&) {
                   i.GetComponent<Image>()->GetSprite()->texture->SetPixel(0, 0, Color::Black());
               },
               true},
        Change{"OtherTexture",
               [](Node& i, Node&, Vector2&) { i.GetComponent<Image>()->SetSprite(SpriteOf(4, 4)); }, false},
        Change{"Hidden", [](Node& i, Node&, Vector2&) { i.SetActive(false); }, false},
        Change{"TextOfTheSameLength",
               [](Node&, Node& l, Vector2&) { l.GetComponent<Text>()->SetText("Howdy"); }, false},
        Change{"TextColour",
               [](Node&, Node& l, Vector2&) {
                   l.GetComponent<Text>()->SetColor({0, 0, 1, 1});
               },
               false},
        Change{"OutputResized",
               [](Node&, Node&, Vector2& o) {
                   o = {400, 300};
               },
               false}),
    [](const auto& p) { return std::string(p.param.name); });

// Rows written and applied as a range reach the screen; so does everything after an Apply of the whole,
// and after versions the renderer never saw. Bands of four rows are painted and looked at in their middle,
// as the software rasteriser may place a texel a pixel off.
TEST(PartialUpload, TheAppliedRowsReachTheScreenAndAGapUploadsEverything) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("render"), {40, 40});
    Node& canvas = runtime->CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& node = canvas.CreateChild("Picture");
    node.GetRectTransform().SetSizeDelta({40, 40});
    auto sprite = SpriteOf(40, 40);
    Texture& texture = *sprite->texture;
    texture.SetFilterMode(FilterMode::Point);
    auto paintBand = [&](int first, Color c) {
        for (int y = first; y < first + 4; ++y) {
            for (int x = 0; x < 40; ++x) {
                texture.SetPixel(x, y, c);
            }
        }
    };
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    for (int band = 0; band < 40; band += 4) {
        paintBand(band, Color::White());
    }
    texture.Apply();
    node.AddComponent<Image>().SetSprite(sprite);
    ScreenRenderer renderer(40, 40, runtime->GetLog());
    runtime->SetFrameRenderer(&renderer);
    // A frame has to be requested on every draw, since a headless runtime otherwise leaves it
    // undrawn and there would be nothing new to read.
    auto draw = [&] {
        renderer.RequestFrame();
        runtime.Step(1);
        return renderer.ReadScreen().Value();
    };
    // For band 8 this is row 10 of rows 8 to 11, so a shift of one row either way stays inside the
    // band.
    auto middle = [](const Texture& screen, int band) { return screen.GetPixel(20, band + 2); };
    // Brings the renderer up to the texture's current version, so that the next ApplyRows is
    // exactly one version ahead and can go up as a range.
    draw();

    paintBand(8, red);
    texture.ApplyRows({8, 4});
    Texture shown = draw();
    EXPECT_EQ(middle(shown, 8), red);
    EXPECT_EQ(middle(shown, 16), Color::White());

    // Written before, but not in the range applied: a band outside it is not uploaded again.
    paintBand(28, blue);
    paintBand(0, blue);
    texture.ApplyRows({0, 4});
    shown = draw();
    EXPECT_EQ(middle(shown, 0), blue);
    EXPECT_EQ(middle(shown, 28), Color::White());

    // Two versions since the last upload: the rows of the latest do not tell all, so all goes up.
    texture.Apply();
    paintBand(16, red);
    texture.ApplyRows({16, 4});
    shown = draw();
    // Band 28 lies in none of the ranges applied, so blue here proves that the whole texture went
    // up.
    EXPECT_EQ(middle(shown, 28), blue);
    EXPECT_EQ(middle(shown, 16), red);
    EXPECT_EQ(middle(shown, 8), red);
}

TEST(PartialUpload, AppliedRowsAreKeptInsideTheTexture) {
    Texture texture(4, 10);
    // Pairs of rows asked for and rows kept, as first and count. Rows -2 to 2 of {-2, 5} lose the
    // two below zero and become {0, 3}; {8, 5} stops at the height of 10 and becomes {8, 2}; a
    // start past the end moves to 10 with nothing left; a negative count becomes 0.
    const std::pair<Texture::Rows, Texture::Rows> cases[] = {
        {{2, 3}, {2, 3}}, {{-2, 5}, {0, 3}}, {{8, 5}, {8, 2}}, {{12, 1}, {10, 0}}, {{3, -1}, {3, 0}}};
    for (const auto& [asked, kept] : cases) {
        const std::uint64_t before = texture.GetVersion();
        texture.ApplyRows(asked);
        // The version rises even when the range kept is empty.
        EXPECT_EQ(texture.GetVersion(), before + 1);
        EXPECT_EQ(texture.GetAppliedRows().first, kept.first) << asked.first << "+" << asked.count;
        EXPECT_EQ(texture.GetAppliedRows().count, kept.count) << asked.first << "+" << asked.count;
    }
}

} // namespace
} // namespace platform
