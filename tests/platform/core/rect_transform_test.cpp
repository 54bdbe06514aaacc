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

TEST(RectTransform, OffsetsSetTheEdgesAgainstTheAnchors) {
    Node parent("Parent");
    parent.GetRectTransform().SetSizeDelta({400.0f, 200.0f});
    RectTransform& rt = parent.CreateChild("Child").GetRectTransform();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_FLOAT_EQ(rt.GetRect().width, 360.0f);
    EXPECT_FLOAT_EQ(rt.GetRect().height, 140.0f);
    EXPECT_FLOAT_EQ(rt.GetOffsetMin().x, 10.0f);
    EXPECT_FLOAT_EQ(rt.GetOffsetMax().y, -40.0f);
    EXPECT_FLOAT_EQ(rt.GetLocalPosition().x, -10.0f);
    EXPECT_FLOAT_EQ(rt.GetLocalPosition().y, -10.0f);
}

TEST(RectTransform, SetSizeKeepsThePivotInPlace) {
    Node parent("Parent");
    parent.GetRectTransform().SetSizeDelta({400.0f, 200.0f});
    RectTransform& rt = parent.CreateChild("Child").GetRectTransform();
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({30, 40});
    rt.SetSizeWithCurrentAnchors(0, 250.0f);
    rt.SetSizeWithCurrentAnchors(1, 80.0f);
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
    const Vector2 local = child.ScreenPointToLocalPoint({480, 520});
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 10.0f, 1e-3f);
    EXPECT_NEAR(child.GetWorldRotation(), 90.0f, 1e-3f);
}

TEST(RectTransform, EulerAnglesAreReportedWithin0To360) {
    Node node("N");
    node.GetRectTransform().SetLocalEulerAngles({-90, 720, 370});
    const Vector3 e = node.GetRectTransform().GetLocalEulerAngles();
    EXPECT_FLOAT_EQ(e.x, 270.0f);
    EXPECT_FLOAT_EQ(e.y, 0.0f);
    EXPECT_FLOAT_EQ(e.z, 10.0f);
}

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
    const Vector2 before = moved.GetRectTransform().GetPosition();

    moved.SetParent(&a, true);
    EXPECT_EQ(moved.GetParent(), &a);
    EXPECT_NEAR(moved.GetRectTransform().GetPosition().x, before.x, 1e-3f);
    EXPECT_NEAR(moved.GetRectTransform().GetPosition().y, before.y, 1e-3f);
    EXPECT_NEAR(moved.GetRectTransform().GetWorldRotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(moved.GetRectTransform().GetLossyScale().x, 1.0f, 1e-5f);

    moved.SetParent(&b, false);
    EXPECT_NEAR(moved.GetRectTransform().GetLossyScale().x, 0.5f, 1e-5f);
    EXPECT_EQ(b.GetChild(0).GetName(), "Moved");
}

} // namespace
} // namespace platform
