/*
 * Checks layout arithmetic on real nodes. The arranger tests give item rects to an aligner or a
 * stacker, advance it by a time step and read the positions back. The sizing tests put a sprite on
 * an image, call a sizing function and read the node's size, so the expected values can be worked
 * out by hand from the inputs.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/ui/image.hpp"
#include "pretend/behaviours/alignment/c_alligner.hpp"
#include "pretend/behaviours/alignment/c_stacker.hpp"
#include "pretend/behaviours/cloning/clone_sizing.hpp"
#include "util/rect_transform_extensions.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace Vantor::Pretend {
namespace {

namespace RTE = RectTransformExtensions;

std::vector<platform::RectTransform*> Children(platform::Node& parent,
                                               std::initializer_list<platform::Vector2> sizes) {
    std::vector<platform::RectTransform*> rects;
    float x = 0.0f;
    for (platform::Vector2 size : sizes) {
        platform::RectTransform& rt = parent.CreateChild("Item").GetRectTransform();
        rt.SetSizeDelta(size);
        // Items start at x 1, 2, 3 and so on, giving them distinct positions in creation order
        // before an arranger moves them.
        rt.SetAnchoredPosition({x += 1.0f, 0.0f});
        rects.push_back(&rt);
    }
    return rects;
}

TEST(Arrangers, ARowIsCentredWithEachItemAtHalfItsHeight) {
    platform::Node row("Row");
    const auto rects = Children(row, {{100, 40}, {50, 60}, {100, 20}});
    // The widths 100, 50 and 100 plus two gaps of 10 make 270, so the row starts at -135. The
    // centres fall at -135 + 50 = -85, then 0, then 85. The 0.5 step exceeds the travel time of
    // 0.1, so one call is enough to arrive.
    CAlligner alligner(rects, 0.1f, 10.0f);
    alligner.Arrange(0.5f);
    EXPECT_EQ(RTE::Pos(*rects[0]), (platform::Vector2{-85.0f, 20.0f}));
    EXPECT_EQ(RTE::Pos(*rects[1]), (platform::Vector2{0.0f, 30.0f}));
    EXPECT_EQ(RTE::Pos(*rects[2]), (platform::Vector2{85.0f, 10.0f}));
}

TEST(Arrangers, AStackStepsByTheItemSizeAndTheSpacing) {
    platform::Node stack("Stack");
    const auto rects = Children(stack, {{80, 100}, {80, 100}, {80, 100}});
    // A height of 100 with a spacing of -10 gives a step of 90, so the slots are 0, 90 and 180.
    // The travel time is 0.2, hence two calls of 0.1, the second continuing from where the first
    // stopped.
    CStacker stacker(rects, {0.0f, 0.0f}, 1, 1, -10.0f, 0.2f);
    stacker.Arrange(0.1f);
    EXPECT_FLOAT_EQ(RTE::Y(*rects[1]), 45.0f) << "half way after half the travel time";
    stacker.Arrange(0.1f);
    EXPECT_EQ(RTE::Y(*rects[0]), 0.0f);
    EXPECT_EQ(RTE::Y(*rects[1]), 90.0f);
    EXPECT_EQ(RTE::Y(*rects[2]), 180.0f);
}

TEST(Arrangers, ATravelTimeOfZeroPutsItemsOnTheirSlotsEvenOnAFrameOfZero) {
    platform::Node row("Row");
    const auto rects = Children(row, {{100, 40}});
    CAlligner alligner(rects, 0.0f, 10.0f);
    // Elapsed time over travel time would be 0 / 0 here, yet the item must still move from x 1 to
    // its slot at x 0.
    alligner.Arrange(0.0f);
    EXPECT_EQ(RTE::Pos(*rects[0]), (platform::Vector2{0.0f, 20.0f}));
}

struct SizingCase {
    platform::Vector2 sprite;
    // Zero switches the ratio off and the sprite is fitted to maxSize, growing if needed. A
    // maxSize of zero means no cap, and with both at zero the node keeps its size.
    float ratio;
    float maxSize;
    platform::Vector2 expected;
};

class CloneSizing : public ::testing::TestWithParam<SizingCase> {};

TEST_P(CloneSizing, ScalesTheNativeSizeByRatioAndCapsOrFitsItToTheMaximum) {
    platform::Node node("Copy");
    node.GetRectTransform().SetSizeDelta({33.0f, 44.0f});
    auto& image = node.AddComponent<platform::Image>();
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->rect = {0.0f, 0.0f, GetParam().sprite.x, GetParam().sprite.y};
    image.SetSprite(sprite);
    SizeClone(image, GetParam().ratio, GetParam().maxSize);
    const platform::Vector2 size = RTE::Size(node.GetRectTransform());
    EXPECT_FLOAT_EQ(size.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(size.y, GetParam().expected.y);
}

// Fitting 50 by 100 to 150 scales by 1.5 to 75 by 150. Halving 400 by 200 gives 200 by 100, which
// the cap of 150 reduces to 150 by 75. The 33 by 44 row is the size set before the call.
INSTANTIATE_TEST_SUITE_P(Cases, CloneSizing,
                         ::testing::Values(SizingCase{{50, 100}, 0.0f, 150.0f, {75, 150}},
                                           SizingCase{{600, 300}, 0.0f, 150.0f, {150, 75}},
                                           SizingCase{{200, 100}, 0.5f, 150.0f, {100, 50}},
                                           SizingCase{{400, 200}, 0.5f, 150.0f, {150, 75}},
                                           SizingCase{{400, 200}, 0.5f, 0.0f, {200, 100}},
                                           SizingCase{{400, 200}, 0.0f, 0.0f, {33, 44}},
                                           // An empty sprite has no side to fit: no division by zero.
                                           SizingCase{{0, 0}, 0.0f, 150.0f, {0, 0}}));

TEST(CloneSizing, AStackItemShrinksToTwoHundredAtMostAndNeverGrows) {
    for (const auto& [native, expected] :
         {std::pair{platform::Vector2{400, 100}, platform::Vector2{200, 50}},
          std::pair{platform::Vector2{100, 80}, platform::Vector2{100, 80}}}) {
        platform::Node node("Scoop");
        auto& image = node.AddComponent<platform::Image>();
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->rect = {0.0f, 0.0f, native.x, native.y};
        image.SetSprite(sprite);
        // The longer side decides: 400 by 100 is scaled by 200 / 400 to 200 by 50, while 100 by 80
        // already fits and stays.
        FitNativeSize(image, 200.0f);
        EXPECT_EQ(RTE::Size(node.GetRectTransform()), expected);
    }
}

} // namespace
} // namespace Vantor::Pretend
