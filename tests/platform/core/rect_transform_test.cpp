/*
 * Checks the layout arithmetic of RectTransform on small node trees that each test builds for
 * itself. Anchors, pivot, anchored position and size delta give a local rect and a position; edge
 * offsets, hit tests, screen conversion and reparenting are then checked against numbers worked
 * out by hand. Y grows upward throughout, and positions are those of the pivot, not of a corner.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedRect;             // local rect relative to the pivot
    Vector2 expectedLocalPosition; // pivot relative to the parent's pivot
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The parent is 400 x 200 with its pivot at its centre.
TEST_P(LayoutTest, RectAndPositionFollowAnchorsPivotAndOffsets) {
    const LayoutCase& c = GetParam();
    Node parent("Parent");
    parent.GetRectTransform().SetSizeDelta({400.0f, 200.0f});
    Node& child = parent.CreateChild("Child");
    RectTransform& rt = child.GetRectTransform();
    // Setters run in a fixed order, but the expected values depend only on the final five inputs.
    rt.SetAnchorMin(c.anchorMin);
    rt.SetAnchorMax(c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.anchoredPosition);
    rt.SetSizeDelta(c.sizeDelta);
    const Rect r = rt.GetRect();
    EXPECT_FLOAT_EQ(r.x, c.expectedRect.x);
    EXPECT_FLOAT_EQ(r.y, c.expectedRect.y);
    EXPECT_FLOAT_EQ(r.width, c.expectedRect.width);
    EXPECT_FLOAT_EQ(r.height, c.expectedRect.height);
    EXPECT_FLOAT_EQ(rt.GetLocalPosition().x, c.expectedLocalPosition.x);
    EXPECT_FLOAT_EQ(rt.GetLocalPosition().y, c.expectedLocalPosition.y);
}

// The size is the anchor span times the parent's size plus the size delta, and the rect starts at
// minus pivot times size. In stretchAll that is 400 - 20 = 380 wide, starting at -190. In
// bottomLeftCorner the anchor lies at (-200, -100) from the parent's pivot, and the offset of 5
// gives (-195, -95). In stretchWidthTopPivot the top edge at 100 less 10 gives y 90, and the rect
// hangs down from there.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(
        LayoutCase{"centre",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, 20},
                   {100, 50},
                   {-50, -25, 100, 50},
                   {10, 20}},
        LayoutCase{
            "bottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {0, 0, 100, 50}, {-195, -95}},
        LayoutCase{
            "stretchAll", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        LayoutCase{"stretchWidthTopPivot",
                   {0, 1},
                   {1, 1},
                   {0.5f, 1},
                   {0, -10},
                   {0, 40},
                   {-200, -40, 400, 40},
                   {0, 90}},
        LayoutCase{
            "topRightPivotOne", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 60}, {-60, -60, 60, 60}, {190, 90}}),
    [](const auto& p) { return std::string(p.param.name); });

// The pivot splits each offset change between the size and the position: a pivot off the centre tells
// its share from the other's.
TEST(RectTransform, OffsetsSetTheEdgesAgainstTheAnchors) {
    for (const Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0.25f, 0.8f}}) {
        // Adds the pivot to a failure message, since both rounds run the same expectations.
        SCOPED_TRACE(testing::Message() << pivot.x << ", " << pivot.y);
        Node parent("Parent");
        parent.GetRectTransform().SetSizeDelta({400.0f, 200.0f});
        RectTransform& rt = parent.CreateChild("Child").GetRectTransform();
        rt.SetPivot(pivot);
        // The anchors come before the offsets, which are measured from them: the lower left offset
        // from anchorMin, the upper right one from anchorMax.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetOffsetMin({10, 20});
        rt.SetOffsetMax({-30, -40});
        // 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140, whatever the pivot.
        EXPECT_FLOAT_EQ(rt.GetRect().width, 360.0f);
        EXPECT_FLOAT_EQ(rt.GetRect().height, 140.0f);
        EXPECT_FLOAT_EQ(rt.GetOffsetMin().x, 10.0f);
        EXPECT_FLOAT_EQ(rt.GetOffsetMin().y, 20.0f);
        EXPECT_FLOAT_EQ(rt.GetOffsetMax().x, -30.0f);
        EXPECT_FLOAT_EQ(rt.GetOffsetMax().y, -40.0f);
        // The edges lie at x -190 and 170, y -80 and 60 of the parent; the pivot sits between them.
        EXPECT_FLOAT_EQ(rt.GetLocalPosition().x, -190.0f + pivot.x * 360.0f);
        // For the pivot (0.25, 0.8) the position is x -190 + 90 = -100 and y -80 + 112 = 32.
        EXPECT_FLOAT_EQ(rt.GetLocalPosition().y, -80.0f + pivot.y * 140.0f);
    }
}

// A 100 x 50 rectangle from (150, 75) to (250, 125): its edges belong to it, half a pixel beyond does not.
TEST(RectTransform, ContainsThePointsOnItsEdgesAndNothingBeyond) {
    Node node("Node");
    RectTransform& rt = node.GetRectTransform();
    // The node has no parent, so its anchored position serves directly as its screen position.
    rt.SetAnchoredPosition({200, 100});
    rt.SetSizeDelta({100, 50});
    const struct {
        const char* where;
        Vector2 point;
        bool inside;
    } cases[] = {
        {"left edge", {150, 100}, true},      {"right edge", {250, 100}, true},
        {"bottom edge", {200, 75}, true},     {"top edge", {200, 125}, true},
        {"left of it", {149.5f, 100}, false}, {"right of it", {250.5f, 100}, false},
        {"below it", {200, 74.5f}, false},    {"above it", {200, 125.5f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt.ContainsScreenPoint(c.point), c.inside) << c.where;
    }
}

TEST(RectTransform, ARectangleScaledToNothingContainsNoPoint) {
    Node node("Node");
    RectTransform& rt = node.GetRectTransform();
    rt.SetAnchoredPosition({200, 100});
    rt.SetSizeDelta({100, 50});
    // With a scale of zero on either axis, screen points cannot be mapped back to local ones, so
    // even the pivot's own point must be refused. The axes are tried together and one at a time.
    for (const Vector3 scale : {Vector3{0, 0, 1}, Vector3{0, 1, 1}, Vector3{1, 0, 1}}) {
        rt.SetLocalScale(scale);
        EXPECT_FALSE(rt.ContainsScreenPoint({200, 100}));
        EXPECT_FALSE(rt.ContainsScreenPoint({900, 900}));
    }
}

TEST(RectTransform, SetSizeKeepsThePivotInPlace) {
    Node parent("Parent");
    parent.GetRectTransform().SetSizeDelta({400.0f, 200.0f});
    RectTransform& rt = parent.CreateChild("Child").GetRectTransform();
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({30, 40});
    // Axis 0 is the width and axis 1 the height.
    rt.SetSizeWithCurrentAnchors(0, 250.0f);
    rt.SetSizeWithCurrentAnchors(1, 80.0f);
    // The pivot (0, 1) is the top left corner, so the rect grows right and down from it: y runs
    // from -80 to 0 while the anchored position stays.
    EXPECT_EQ(rt.GetRect(), (Rect{0, -80, 250, 80}));
    EXPECT_EQ(rt.GetAnchoredPosition(), (Vector2{30, 40}));
}

TEST(RectTransform, ScreenToLocalThroughScaledAndRotatedParents) {
    Node root("Root");
    RectTransform& rootRt = root.GetRectTransform();
    rootRt.SetAnchoredPosition({500, 500});
    rootRt.SetLocalScale({2, 2, 1});
    rootRt.SetLocalEulerAngles({0, 0, 90});
    RectTransform& child = root.CreateChild("Child").GetRectTransform();
    child.SetAnchoredPosition({10, 0});
    // The child's pivot: rotated 90 degrees and doubled, 10 units right become 20 pixels up.
    EXPECT_NEAR(child.GetPosition().x, 500.0f, 1e-3f);
    EXPECT_NEAR(child.GetPosition().y, 520.0f, 1e-3f);
    // The point lies 20 pixels left of the child's pivot at (500, 520). Undoing the quarter turn
    // makes left into up, and undoing the scale of 2 halves it, which gives (0, 10).
    const Vector2 local = child.ScreenPointToLocalPoint({480, 520});
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 10.0f, 1e-3f);
    // The child has no rotation of its own; the 90 degrees come from the root.
    EXPECT_NEAR(child.GetWorldRotation(), 90.0f, 1e-3f);
}

TEST(RectTransform, EulerAnglesAreReportedWithin0To360) {
    Node node("N");
    // Each axis is wrapped on its own: -90 becomes 270, 720 becomes 0 and 370 becomes 10.
    node.GetRectTransform().SetLocalEulerAngles({-90, 720, 370});
    const Vector3 e = node.GetRectTransform().GetLocalEulerAngles();
    EXPECT_FLOAT_EQ(e.x, 270.0f);
    EXPECT_FLOAT_EQ(e.y, 0.0f);
    EXPECT_FLOAT_EQ(e.z, 10.0f);
}

// The second argument of SetParent chooses what survives the move: true keeps the placement in the
// world and recomputes the local values, false keeps the local values and lets the world placement
// change.
TEST(RectTransform, ReparentingKeepsWorldPlacementOrLocalLayout) {
    Node scene("Scene");
    Node& a = scene.CreateChild("A");
    a.GetRectTransform().SetAnchoredPosition({100, 0});
    a.GetRectTransform().SetLocalScale({2, 2, 1});
    Node& b = scene.CreateChild("B");
    b.GetRectTransform().SetAnchoredPosition({-50, 30});
    b.GetRectTransform().SetLocalEulerAngles({0, 0, 30});
    Node& moved = b.CreateChild("Moved");
    moved.GetRectTransform().SetAnchoredPosition({10, 10});
    // Taken before the move, as the value to compare with afterwards.
    const Vector2 before = moved.GetRectTransform().GetPosition();

    moved.SetParent(&a, true);
    EXPECT_EQ(moved.GetParent(), &a);
    EXPECT_NEAR(moved.GetRectTransform().GetPosition().x, before.x, 1e-3f);
    EXPECT_NEAR(moved.GetRectTransform().GetPosition().y, before.y, 1e-3f);
    EXPECT_NEAR(moved.GetRectTransform().GetWorldRotation(), 30.0f, 1e-3f);
    // A doubles its children, so the local scale must have become 0.5 to keep the world scale at
    // 1.
    EXPECT_NEAR(moved.GetRectTransform().GetLossyScale().x, 1.0f, 1e-5f);

    moved.SetParent(&b, false);
    // Back under B, which is not scaled, the kept local scale of 0.5 now shows as the world scale.
    EXPECT_NEAR(moved.GetRectTransform().GetLossyScale().x, 0.5f, 1e-5f);
    EXPECT_EQ(b.GetChild(0).GetName(), "Moved");
}

} // namespace
} // namespace platform
