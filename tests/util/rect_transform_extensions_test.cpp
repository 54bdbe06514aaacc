/*
 * Tests the layout helpers that work on anchored positions, sizes, angles and the root canvas,
 * together with the overlap test for plain rectangles. Most tests build a small tree under the
 * canvas of the CanvasTree fixture through Add, call a helper and compare the result with
 * hand-worked numbers. The root's size, position and scale are set in the fixture's constructor,
 * and the conversions to and from canvas units depend on them.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace Vantor {
namespace {

namespace RTE = RectTransformExtensions;
using platform::Node;
using platform::Rect;
using platform::RectTransform;
using platform::Vector2;

// The tolerance absorbs float error from scaling and from sums; the label tells the checks of one
// test apart when one fails.
void ExpectVec(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

// A root canvas of 1000 x 600 canvas units at scale 2: 2000 x 1200 screen pixels, centred on the screen.
class CanvasTree : public ::testing::Test {
protected:
    CanvasTree() {
        RectTransform& root = canvas.GetRectTransform();
        root.SetSizeDelta({1000.0f, 600.0f});
        root.SetAnchoredPosition({1000.0f, 600.0f});
        root.SetLocalScale({2.0f, 2.0f, 1.0f});
    }
    // Position and size are set on a new child with its default anchors and pivot. A test that
    // needs other anchors sets them on the returned reference.
    RectTransform& Add(Node& parent, Vector2 pos, Vector2 size) {
        RectTransform& rt = parent.CreateChild("Child").GetRectTransform();
        rt.SetAnchoredPosition(pos);
        rt.SetSizeDelta(size);
        return rt;
    }
    // Members are built before the constructor body runs, so the body can already use the canvas
    // although it is declared last. GoogleTest makes a new fixture for each test, so no children
    // carry over.
    Node canvas{"Canvas"};
};

struct SetSizeCase {
    Vector2 pivot, anchorMin, anchorMax, newSize;
    // The expected change of each offset against the first size, not its final value.
    Vector2 offsetMinMove, offsetMaxMove;
};

class SetSizeTest : public CanvasTree, public ::testing::WithParamInterface<SetSizeCase> {};

TEST_P(SetSizeTest, GrowsAroundThePivotWhateverTheAnchors) {
    const SetSizeCase& c = GetParam();
    RectTransform& rt = Add(canvas, {30.0f, -20.0f}, {0.0f, 0.0f});
    rt.SetAnchorMin(c.anchorMin);
    rt.SetAnchorMax(c.anchorMax);
    rt.SetPivot(c.pivot);
    // The starting size is set only once the anchors and pivot are in place, and the offsets are
    // recorded after that. The differences below then come from the second SetSize alone.
    RTE::SetSize(rt, Vector2{100.0f, 50.0f});
    const Vector2 min0 = rt.GetOffsetMin();
    const Vector2 max0 = rt.GetOffsetMax();
    const Vector2 pos0 = rt.GetAnchoredPosition();
    ExpectVec(RTE::Size(rt), {100.0f, 50.0f}, "first size");
    RTE::SetSize(rt, c.newSize);
    ExpectVec(RTE::Size(rt), c.newSize, "new size");
    ExpectVec(rt.GetOffsetMin() - min0, c.offsetMinMove, "offset min");
    ExpectVec(rt.GetOffsetMax() - max0, c.offsetMaxMove, "offset max");
    // Growing around the pivot means that the pivot, and with it the anchored position, stays
    // where it was.
    ExpectVec(rt.GetAnchoredPosition(), pos0, "anchored position");
}

// The offsets move by the change in size split at the pivot: the minimum by -change * pivot, the
// maximum by change * (1 - pivot). In the third case the change is (-20, 40) with pivot (1, 0.25),
// so the minimum moves by (20, -10) and the maximum by (0, 30). The last case stretches the
// anchors over the whole parent and expects the same moves as the first.
INSTANTIATE_TEST_SUITE_P(
    Pivots, SetSizeTest,
    ::testing::Values(SetSizeCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 70}, {-10, -10}, {10, 10}},
                      SetSizeCase{{0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 70}, {0, 0}, {20, 20}},
                      SetSizeCase{{1, 0.25f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 90}, {20, -10}, {0, 30}},
                      SetSizeCase{{0.5f, 0.5f}, {0, 0}, {1, 1}, {120, 70}, {-10, -10}, {10, 10}}));

TEST_F(CanvasTree, SizeHelpersScaleAndRound) {
    struct Case {
        Vector2 size;
        float maxSize;
        Vector2 expected;
    };
    // The longer side is brought to the limit and the other keeps the ratio: 40 x 300 with a limit
    // of 150 is halved to 20 x 150.
    const Case cases[] = {
        {{200, 50}, 100, {100, 25}}, {{100, 50}, 100, {100, 50}}, {{40, 300}, 150, {20, 150}}};
    for (const Case& c : cases) {
        RectTransform& rt = Add(canvas, {}, c.size);
        RTE::SetMaxSize(rt, c.maxSize);
        ExpectVec(RTE::Size(rt), c.expected, "SetMaxSize");
    }
    RectTransform& rt = Add(canvas, {}, {33.3333f, 10.0f});
    // Rounding affects only the value returned. The stored width stays 33.3333, which is why
    // multiplying by 3 gives 99.9999 and not 99.99.
    ExpectVec(RTE::Size(rt, true), {33.33f, 10.0f}, "rounded size");
    RTE::MultiplySize(rt, 3.0f);
    RTE::SetHeight(rt, 7.0f);
    ExpectVec(RTE::Size(rt), {99.9999f, 7.0f}, "multiplied then height");
    // Each factor multiplies the size on its own axis: 99.9999 * 0.5 and 7 * -1.
    ExpectVec(RTE::AnchorFromSize(rt, {0.5f, -1.0f}), {49.99995f, -7.0f}, "anchor from size");
}

TEST_F(CanvasTree, RotationRoundsTheWorldAngleTiesToEven) {
    const std::pair<float, float> cases[] = {
        {-90.0f, 270.0f}, {12.5f, 12.0f}, {13.5f, 14.0f}, {359.2f, 359.0f}};
    for (const auto& [angle, expected] : cases) {
        RectTransform& rt = Add(canvas, {}, {10, 10});
        rt.SetLocalEulerAngles({0.0f, 0.0f, angle});
        EXPECT_FLOAT_EQ(RTE::Rotation(rt), expected) << angle;
    }
    RectTransform& parent = Add(canvas, {}, {10, 10});
    parent.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    RectTransform& child = Add(parent.GetNode(), {}, {10, 10});
    RTE::SetRotation(child, 100.0f);
    EXPECT_FLOAT_EQ(RTE::Rotation(child), 100.0f);
    // SetRotation takes a world angle, so the parent's 30 degrees are taken off and the local
    // angle becomes 70.
    EXPECT_NEAR(child.GetLocalEulerAngles().z, 70.0f, 1e-4);
}

TEST(RectExtTest, CentreBasedOverlapIsInclusive) {
    struct Case {
        Rect r1, r2;
        bool expected;
    };
    // x and y are the centre, so two rectangles overlap when the distance between centres is at
    // most half the sum of the sizes on both axes. In the last case the vertical distance is 6 and
    // half the sum of the heights is 4, so they are apart.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, true},      // edges touch
        {{0, 0, 10, 10}, {10.01f, 0, 10, 10}, false}, // just apart
        {{0, 0, 10, 10}, {-10, 0, 10, 10}, true},      {{0, 0, 10, 10}, {0, 10, 10, 10}, true},
        {{0, 0, 10, 10}, {0, -10.01f, 10, 10}, false}, {{0, 0, 10, 10}, {3, 3, 2, 2}, true}, // contained
        {{0, 0, 10, 4}, {0, 6, 10, 4}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectExt::Intersects(c.r1, c.r2), c.expected) << c.r2.x << "," << c.r2.y;
        // The order of the two rectangles must not matter.
        EXPECT_EQ(RectExt::Intersects(c.r2, c.r1), c.expected) << "swapped " << c.r2.x << "," << c.r2.y;
    }
}

TEST_F(CanvasTree, RootRelativeRectanglesSumAncestorsBelowTheRoot) {
    RectTransform& frame = Add(canvas, {100, 50}, {400, 400});
    RectTransform& group = Add(frame.GetNode(), {10, 20}, {200, 200});
    RectTransform& item = Add(group.GetNode(), {1, 2}, {30, 40});

    EXPECT_EQ(RTE::RectAgainstRoot(frame), RTE::Rect(frame));
    EXPECT_EQ(RTE::RectAgainstRoot(group), (Rect{110, 70, 200, 200}));
    // 100 + 10 + 1 = 111 and 50 + 20 + 2 = 72; the canvas's own position of (1000, 600) is left
    // out.
    EXPECT_EQ(RTE::RectAgainstRoot(item), (Rect{111, 72, 30, 40}));
    // The sum stops below the other element: 10 + 1 and 20 + 2, without the frame's (100, 50).
    EXPECT_EQ(RTE::RectAgainstOther(item, frame), (Rect{11, 22, 30, 40}));
    EXPECT_EQ(RTE::RectAgainstOther(item, group), RTE::Rect(item));
    EXPECT_EQ(RTE::RectWithOffset(item, item), RTE::Rect(item));
    // Here only the frame's own position is added to the item's, (100, 50) + (1, 2), and the group
    // between them is skipped. Passing the element itself, as above, adds nothing.
    EXPECT_EQ(RTE::RectWithOffset(item, frame), (Rect{101, 52, 30, 40}));

    // The centres are 35 apart and the half widths are 15 and 20, so the edges just touch. With
    // the offset the answer is false, so it does not pull the two together: moving the other
    // element left by 10 would leave a distance of 25 and still overlap.
    RectTransform& other = Add(group.GetNode(), {1 + 35, 2}, {40, 40});
    EXPECT_TRUE(RTE::Intersects(item, other));
    EXPECT_FALSE(RTE::Intersects(item, other, {-10, 2}));
}

TEST_F(CanvasTree, PivotAgainstOtherCountsEqualAsBelow) {
    RectTransform& a = Add(canvas, {5, 5}, {1, 1});
    RectTransform& b = Add(canvas, {5, 5}, {1, 1});
    RectTransform& c = Add(canvas, {9, 1}, {1, 1});
    // There is no zero result: an axis with equal positions gives -1.
    ExpectVec(RTE::PivotAgainstOther(a, b), {-1, -1}, "same place");
    ExpectVec(RTE::PivotAgainstOther(c, a), {1, -1}, "right and below");
}

TEST_F(CanvasTree, CanvasConversionsUseTheRootScale) {
    RectTransform& rt = Add(canvas, {0, 0}, {100, 50});
    // Half of the 2000 x 1200 pixels divided by the scale of 2, in canvas units.
    ExpectVec(RTE::CenterRootPoint(rt), {500, 300}, "centre");
    ExpectVec(RTE::GetScaledPos(rt, {40, -20}), {20, -10}, "scaled");
    RTE::SetScaledPos(rt, {40, -20});
    ExpectVec(RTE::Pos(rt), {20, -10}, "moved");
    // Each direction is multiplied by half the canvas less half the element, and the offset is
    // added: 500 - 50 = 450 and -(300 - 25) = -275. In the next check the direction 0 leaves only
    // the offset 3, and 275 + 4 = 279.
    ExpectVec(RTE::AnchoredPosFromRoot(rt, {1, -1}, {0, 0}), {450, -275}, "top right flush");
    ExpectVec(RTE::AnchoredPosFromRoot(rt, {0, 1}, {3, 4}), {3, 279}, "centre with offset");
}

// The canvas is 1000 x 600 (c = 500, 300); the element is 100 x 100 inside a parent at (60, 60).
TEST_F(CanvasTree, EdgeTestsSumDifferentPositions) {
    RectTransform& parent = Add(canvas, {60, 60}, {10, 10});
    RectTransform& rt = Add(parent.GetNode(), {0, 0}, {100, 100});
    struct Case {
        Vector2 pos;
        Vector2 offset;
        bool outOfHeight, outOfWidth;
    };
    const Case cases[] = {
        {{0, 250}, {0, 0}, false, false}, // 250 + 100 = 350 is not past 300 + 50
        {{0, 251}, {0, 0}, true, false},  // height ignores the parent's 60
        {{0, 200}, {0, 51}, true, false}, // height takes the offset
        {{-250, -250}, {0, 0}, false, false},
        {{390, 0}, {0, 0}, false, false},   // 390 + 60 = 450 is not past 500 - 50
        {{391, 0}, {0, 0}, false, true},    // width sums the parent
        {{391, 0}, {-500, 0}, false, true}, // width ignores the offset
        {{-511, 0}, {0, 0}, false, true},
    };
    for (const Case& c : cases) {
        // One element serves all cases, so its position is set anew in each pass. An element
        // exactly flush with the limit still counts as inside, on both axes.
        RTE::SetPos(rt, c.pos);
        EXPECT_EQ(RTE::IsOutOfHeight(rt, c.offset), c.outOfHeight) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(RTE::IsOutOfWidth(rt), c.outOfWidth) << c.pos.x << "," << c.pos.y;
    }
}

TEST_F(CanvasTree, PositionFormsAndClamp) {
    RectTransform& rt = Add(canvas, {0, 0}, {10, 10});
    const float values[] = {3, 4, 99};
    // Only the first two of the three values are used.
    RTE::SetPos(rt, std::span<const float>(values));
    ExpectVec(RTE::Pos(rt), {3, 4}, "array");
    RTE::SetPos(rt, std::vector<float>{7, 8});
    ExpectVec(RTE::Pos(rt), {7, 8}, "list");
    // A list with fewer than two values throws before the position changes. The steps below rely
    // on x still being 7: 7 + 5 = 12, which the clamp then brings to 10.
    EXPECT_THROW(RTE::SetPos(rt, std::vector<float>{1}), std::out_of_range);
    RTE::AddPosX(rt, 5);
    RTE::SetY(rt, -50);
    RTE::Clamp(rt, {0, -10}, {10, 10});
    ExpectVec(RTE::Pos(rt), {10, -10}, "clamped");
    RTE::SetScale(rt, Vector2{2, 3});
    // Setting the scale from two values leaves z at 0, not 1.
    EXPECT_EQ(rt.GetLocalScale(), (platform::Vector3{2, 3, 0}));
}

TEST_F(CanvasTree, RootCanvasScalerFallsBackToChildrenOnlyWhenAsked) {
    RectTransform& rt = Add(canvas, {}, {10, 10});
    RectTransform& holder = Add(canvas, {}, {10, 10});
    platform::CanvasScaler& scaler = holder.GetNode().AddComponent<platform::CanvasScaler>();
    // The root has no scaler yet, so the plain lookup finds nothing even though a child of the
    // root has one.
    EXPECT_EQ(RTE::GetRootCanvasScaler(rt), nullptr);
    EXPECT_EQ(RTE::GetRootCanvasScaler(rt, true), &scaler);
    EXPECT_EQ(RTE::GetRootCanvasScalerRectTransform(rt, true), &holder);
    // Added last on purpose for the checks above; from here on the root's own scaler is preferred
    // to the child's.
    platform::CanvasScaler& own = canvas.AddComponent<platform::CanvasScaler>();
    EXPECT_EQ(RTE::GetRootCanvasScaler(rt, true), &own);
}

} // namespace
} // namespace Vantor
