/*
 * Checks the scale factor a CanvasScaler computes, and what a Canvas does with a factor when given
 * a screen size. ApplyScreen on a top-level canvas divides the screen by the factor to get the
 * node's size, scales the node by the same factor and puts it at the screen's centre, so that it
 * covers the screen exactly. A nested canvas is left as it was. The last test covers
 * CollectCanvasRoots, which lists active canvases from the lowest to the highest sort order.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace platform {
namespace {

struct ScaleCase {
    const char* name;
    Vector2 reference;
    ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float expected;
};

// Names the case in test listings in place of its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScalingTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalingTest, ScaleFactorFollowsTheMatchMode) {
    const ScaleCase& c = GetParam();
    Node node("Canvas");
    auto& scaler = node.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution(c.reference);
    scaler.SetMatchMode(c.mode);
    scaler.SetMatch(c.match);
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f);
}

// Ratios are screen over reference. On a 540 by 3840 screen they are 0.5 and 2, of which Expand
// takes 0.5 and Shrink takes 2. A zero reference width or an empty screen gives a factor of 1
// instead of a division by zero or a zero scale.
constexpr Vector2 kPortrait{1080, 1920};
// The match value blends the two ratios as powers of two: 4320 by 1920 has ratios 4 and 1, so
// exponents 2 and 0, and match 0.25 gives 0.75 * 2 = 1.5, hence exp2(1.5). Match is held to 0..1;
// unclamped, a match of 3 on the 2160 wide screen would give an exponent of -2 and a factor of
// 0.25 instead of 1.
constexpr auto kMatch = ScreenMatchMode::MatchWidthOrHeight;

// A screen twice as wide as the reference and as tall: width ratio 2, height ratio 1.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScalingTest,
    ::testing::Values(
        ScaleCase{"sameSize", kPortrait, kMatch, 0.0f, kPortrait, 1.0f},
        ScaleCase{"matchWidth", kPortrait, kMatch, 0.0f, {2160, 1920}, 2.0f},
        ScaleCase{"matchHeight", kPortrait, kMatch, 1.0f, {2160, 1920}, 1.0f},
        ScaleCase{"halfwayIsTheGeometricMean", kPortrait, kMatch, 0.5f, {2160, 1920}, std::sqrt(2.0f)},
        ScaleCase{"quarterWay", kPortrait, kMatch, 0.25f, {4320, 1920}, std::exp2(1.5f)},
        ScaleCase{"matchBeyondOneIsClamped", kPortrait, kMatch, 3.0f, {2160, 1920}, 1.0f},
        ScaleCase{"expandTakesTheSmaller", kPortrait, ScreenMatchMode::Expand, 0.0f, {2160, 1920}, 1.0f},
        ScaleCase{"expandTallScreen", kPortrait, ScreenMatchMode::Expand, 0.0f, {540, 3840}, 0.5f},
        ScaleCase{"shrinkTakesTheLarger", kPortrait, ScreenMatchMode::Shrink, 0.0f, {2160, 1920}, 2.0f},
        ScaleCase{"shrinkTallScreen", kPortrait, ScreenMatchMode::Shrink, 0.0f, {540, 3840}, 2.0f},
        ScaleCase{"zeroReference", {0, 1920}, kMatch, 0.0f, kPortrait, 1.0f},
        ScaleCase{"emptyScreen", kPortrait, ScreenMatchMode::Shrink, 0.0f, {0, 0}, 1.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Canvas, ApplyScreenMakesTheTopLevelNodeCoverTheScreen) {
    Node root("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    RectTransform& rt = root.GetRectTransform();
    // Set to values that ApplyScreen has to overcome. Had the pivot stayed at (0, 1), the node
    // would hang from the screen's centre and its first corner would be at (1080, -1920).
    rt.SetAnchorMin({0.2f, 0.3f});
    rt.SetPivot({0, 1});

    canvas.ApplyScreen({2160, 3840});

    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 2.0f);
    EXPECT_EQ(rt.GetRect().Size(), (Vector2{1080, 1920}));
    EXPECT_EQ(rt.GetAnchoredPosition(), (Vector2{1080, 1920}));
    EXPECT_EQ(rt.GetLocalScale(), (Vector3{2, 2, 2}));
    Vector2 corners[4];
    rt.GetWorldCorners(corners);
    EXPECT_EQ(corners[0], (Vector2{0, 0}));
    EXPECT_EQ(corners[2], (Vector2{2160, 3840}));
    // A child stretched over the canvas covers the screen too.
    RectTransform& child = root.CreateChild("Full").GetRectTransform();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetSizeDelta({0, 0});
    child.GetWorldCorners(corners);
    EXPECT_EQ(corners[2], (Vector2{2160, 3840}));
}

TEST(Canvas, WithoutAScalerItsOwnScaleFactorApplies) {
    Node root("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetScaleFactor(0.5f);
    canvas.ApplyScreen({1000, 500});
    EXPECT_EQ(root.GetRectTransform().GetRect().Size(), (Vector2{2000, 1000}));
    EXPECT_EQ(root.GetRectTransform().GetPosition(), (Vector2{500, 250}));
}

TEST(Canvas, ANestedCanvasKeepsItsLayout) {
    Node root("Canvas");
    root.AddComponent<Canvas>().ApplyScreen({1000, 1000});
    Node& inner = root.CreateChild("Inner");
    inner.GetRectTransform().SetAnchoredPosition({10, 20});
    auto& innerCanvas = inner.AddComponent<Canvas>();
    innerCanvas.ApplyScreen({1000, 1000});
    EXPECT_EQ(inner.GetRectTransform().GetAnchoredPosition(), (Vector2{10, 20}));
    // The default size, since the test sets none; a top-level canvas would have become 1000 by
    // 1000.
    EXPECT_EQ(inner.GetRectTransform().GetSizeDelta(), (Vector2{100, 100}));
}

TEST(Canvas, RootsAreCollectedInSortOrderKeepingSiblingOrderOnTies) {
    Node scene("Scene");
    // The return type has to be written out, or the lambda would return a copy of the node.
    auto addCanvas = [&](const char* name, int order) -> Node& {
        Node& n = scene.CreateChild(name);
        n.AddComponent<Canvas>().SetSortOrder(order);
        return n;
    };
    Node& high = addCanvas("High", 5);
    Node& first = addCanvas("First", 0);
    Node& hidden = addCanvas("Hidden", 1);
    hidden.SetActive(false);
    scene.CreateChild("Plain");
    Node& second = addCanvas("Second", 0);
    Node& low = addCanvas("Low", -2);

    // Filled beforehand to show that the function empties the list: High comes out once. Hidden is
    // left out as inactive and Plain as having no canvas.
    std::vector<Node*> roots{&high};
    CollectCanvasRoots(scene, roots);
    EXPECT_EQ(roots, (std::vector<Node*>{&low, &first, &second, &high}));
}

} // namespace
} // namespace platform
