/*
 * Checks scrolling, dragging and masking of elements on a canvas drawn at scale 2, where a drag
 * delta in screen pixels moves an element by half as many canvas units. CScrollable is driven
 * directly through its scroll calls and per-frame updates, to check glide, limits and drag
 * velocity. The component classes are attached to nodes and fed drag events, with OnStart and
 * OnUpdate called by hand where a test needs them.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/pointer_events.hpp"
#include "ui/c_scrollable.hpp"
#include "ui/ui_draggable.hpp"
#include "ui/ui_mask.hpp"
#include "ui/ui_scrollable.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Vantor::UI {
namespace {

using platform::PointerEventType;
using platform::Vector2;

// A canvas 1000 units wide drawn at scale 2 (two screen pixels per unit) with a content element.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : canvas("Canvas") {
        canvas.GetRectTransform().SetSizeDelta({1000, 2000});
        canvas.GetRectTransform().SetLocalScale({2, 2, 1});
    }
    platform::Node& Add(const char* name) { return canvas.CreateChild(name); }
    // Only the delta carries information here; the positions stay zero. The node must already have
    // its dispatcher.
    static void Send(platform::Node& node, PointerEventType type, Vector2 delta) {
        node.GetComponent<platform::PointerEvents>()->Dispatch(type, {0, {}, delta, {}});
    }

    platform::Node canvas;
};

class ScrollableTest : public CanvasTest {
protected:
    // Axis 0 is x, with positions limited to -500 to 500. The content reference is declared first
    // because the scrollable is built from it.
    ScrollableTest() : content(Add("Content").GetRectTransform()), scroll(content, 0, {-500, 500}) {}
    platform::RectTransform& content;
    CScrollable scroll;
};

struct GlideCase {
    const char* name;
    float dt;
};

void PrintTo(const GlideCase& c, std::ostream* os) {
    *os << c.name;
}

class GlideTest : public ScrollableTest, public ::testing::WithParamInterface<GlideCase> {};

// Velocity is multiplied by 0.0001 to the power of dt, so the decay does not depend on the frame
// rate. The already reduced velocity moves the content: with dt 0.5, 1000 falls to 10 and the
// content moves 5 units.
TEST_P(GlideTest, ReleasedVelocityKeepsOneTenThousandthPerSecond) {
    const float dt = GetParam().dt;
    scroll.SetVelocity({1000, 0});
    scroll.UpdateScroll(dt);
    const float expected = 1000.0f * std::pow(0.0001f, dt);
    EXPECT_NEAR(scroll.GetVelocity().x, expected, expected * 1e-5f);
    EXPECT_NEAR(content.GetAnchoredPosition().x, expected * dt, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Steps, GlideTest,
                         ::testing::Values(GlideCase{"sixtieth", 1.0f / 60.0f}, GlideCase{"tenth", 0.1f},
                                           GlideCase{"half", 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

// Each 0.1 s step keeps about 40 percent, so 100 is down to about 1 after five steps. A velocity
// that is not zero must be at least 1, and once it is zero the content must not move at all.
TEST_F(ScrollableTest, GlideStopsDeadBelowOneUnitPerSecond) {
    scroll.SetVelocity({100, 0});
    int frames = 0;
    // The frame cap turns a glide that never stops into a failed check instead of an endless loop.
    while (scroll.GetVelocity().x != 0.0f && frames < 100) {
        EXPECT_GE(std::fabs(scroll.GetVelocity().x), 1.0f);
        scroll.UpdateScroll(0.1f);
        ++frames;
    }
    EXPECT_EQ(scroll.GetVelocity().x, 0.0f);
    const float resting = content.GetAnchoredPosition().x;
    scroll.UpdateScroll(0.1f);
    EXPECT_EQ(content.GetAnchoredPosition().x, resting);
}

TEST_F(ScrollableTest, DraggingPastALimitStopsExactlyThereAndTheGlidePressesAgainstIt) {
    scroll.OnBeginScroll();
    scroll.OnScroll({-2000, 300}); // -1000 units, clamped; the other axis is left alone
    EXPECT_EQ(content.GetAnchoredPosition(), (Vector2{-500, 0}));
    scroll.OnEndScroll();
    // Set after the release, because during a drag the velocity is worked out from the movement.
    scroll.SetVelocity({-5000, 0});
    // At 0.1 s a step, 5000 decays below 1 by the tenth frame, so 30 frames leave ample time to
    // stop.
    for (int frame = 0; frame < 30; ++frame) {
        scroll.UpdateScroll(0.1f);
        EXPECT_EQ(content.GetAnchoredPosition().x, -500.0f);
    }
    EXPECT_EQ(scroll.GetVelocity().x, 0.0f);
}

// 5 units in 0.1 s is 50 units a second, and each update closes a fifth of the gap: 0 + 10 = 10,
// 10 + 8 = 18, 18 + 6.4 = 24.4.
TEST_F(ScrollableTest, DragVelocityFollowsTheFingerSmoothly) {
    scroll.UpdateScroll(0.1f);
    scroll.OnBeginScroll();
    const std::vector<float> expected{10.0f, 18.0f,
                                      24.4f}; // 50 units a second, approached by a fifth a frame
    for (float velocity : expected) {
        scroll.OnScroll({10, 0}); // 5 units
        scroll.UpdateScroll(0.1f);
        EXPECT_NEAR(scroll.GetVelocity().x, velocity, 1e-3f);
    }
    scroll.UpdateScroll(0.0f); // a frame without time leaves the velocity as it was
    EXPECT_NEAR(scroll.GetVelocity().x, expected.back(), 1e-3f);
    EXPECT_EQ(content.GetAnchoredPosition().x, 15.0f);
}

// Half a second multiplies velocity by 0.01, so y falls from 300 to 3. The x part neither decays
// nor moves the content.
TEST_F(ScrollableTest, OnlyTheAxisComponentDecays) {
    CScrollable vertical(content, 1, {-500, 500});
    vertical.SetVelocity({300, 300});
    vertical.UpdateScroll(0.5f);
    EXPECT_EQ(vertical.GetVelocity().x, 300.0f);
    EXPECT_NEAR(vertical.GetVelocity().y, 3.0f, 1e-3f);
    EXPECT_EQ(content.GetAnchoredPosition().x, 0.0f);
}

// With half the width difference h = (reference width - canvas width) / 2, left is h - x and right
// is h + x. For width 1600 and x 100 on a canvas of 1000, h is 300, giving 200 and 400.
struct LimitCase {
    const char* name;
    float referenceWidth;
    float referenceX;
    float left;
    float right;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class UIScrollableTest : public CanvasTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    UIScrollableTest() : strip(Add("Strip")), reference(Add("Reference").GetRectTransform()) {
        scrollable = &strip.AddComponent<UIScrollable>();
        scrollable->SetReference(&reference);
    }
    platform::Node& strip;
    platform::RectTransform& reference;
    UIScrollable* scrollable = nullptr;
};

TEST_P(UIScrollableTest, RangeLetsTheReferenceEdgesReachTheCanvasEdges) {
    reference.SetSizeDelta({GetParam().referenceWidth, 100});
    reference.SetAnchoredPosition({GetParam().referenceX, 0});
    // The first update after the start places the strip at the left limit, which is where the
    // swipes below begin.
    scrollable->OnStart();
    scrollable->OnUpdate(0.1f);
    EXPECT_FLOAT_EQ(scrollable->GetLeft(), GetParam().left);
    EXPECT_FLOAT_EQ(scrollable->GetRight(), GetParam().right);
    EXPECT_FLOAT_EQ(strip.GetRectTransform().GetAnchoredPosition().x, GetParam().left);
    // Swipes far either way stop at the two ends of [-right, left].
    Send(strip, PointerEventType::Drag, {-100000, 0});
    EXPECT_FLOAT_EQ(strip.GetRectTransform().GetAnchoredPosition().x, -GetParam().right);
    Send(strip, PointerEventType::Drag, {100000, 0});
    EXPECT_FLOAT_EQ(strip.GetRectTransform().GetAnchoredPosition().x, GetParam().left);
}

// In the first case the range is [-50, -50], a single point, so the strip cannot move at all.
INSTANTIATE_TEST_SUITE_P(References, UIScrollableTest,
                         ::testing::Values(LimitCase{"asWideAsTheCanvas", 1000, 50, -50, 50},
                                           LimitCase{"wider", 1600, 0, 300, 300},
                                           LimitCase{"widerAndOffset", 1600, 100, 200, 400}),
                         [](const auto& p) { return std::string(p.param.name); });

// As a TEST_F on a parameterized fixture this test has no parameter, so GetParam must not be
// called in it.
TEST_F(UIScrollableTest, SwipesMoveInCanvasUnitsAndTheRangeFollowsACanvasWidthChange) {
    reference.SetSizeDelta({1600, 100});
    scrollable->OnStart();
    scrollable->OnUpdate(0.1f);
    // -100 pixels are -50 units, taking the strip from 300 to 250. The vertical 40 is ignored.
    Send(strip, PointerEventType::Drag, {-100, 40});
    EXPECT_EQ(strip.GetRectTransform().GetAnchoredPosition(), (Vector2{250, 0}));
    scrollable->OnUpdate(0.1f); // same width: no jump
    EXPECT_FLOAT_EQ(strip.GetRectTransform().GetAnchoredPosition().x, 250.0f);
    // The limits become (1600 - 1200) / 2 = 200, and the next update brings the strip from 250 to
    // the new left limit.
    canvas.GetRectTransform().SetSizeDelta({1200, 2000});
    scrollable->OnUpdate(0.1f);
    EXPECT_FLOAT_EQ(scrollable->GetLeft(), 200.0f);
    EXPECT_FLOAT_EQ(strip.GetRectTransform().GetAnchoredPosition().x, 200.0f);
}

TEST_F(CanvasTest, DraggableMovesInCanvasUnitsAndComesToTheFront) {
    platform::Node& sticker = Add("Sticker");
    // A later sibling, so that the sticker starts at index 0 and coming to the front means index
    // 1.
    Add("Other");
    sticker.AddComponent<UIDraggable>();
    Send(sticker, PointerEventType::BeginDrag, {});
    EXPECT_EQ(sticker.GetSiblingIndex(), 1u);
    // Both axes move here, each by half the pixel delta.
    Send(sticker, PointerEventType::Drag, {100, -40});
    EXPECT_EQ(sticker.GetRectTransform().GetAnchoredPosition(), (Vector2{50, -20}));
}

// Adding the component creates no mask yet; OnStart does, and a second OnStart must find the
// existing mask and not add another.
TEST_F(CanvasTest, MaskIsAddedOnceWhenTheSceneStarts) {
    platform::Node& window = Add("Window");
    auto& mask = window.AddComponent<UIMask>();
    EXPECT_EQ(window.GetComponent<platform::Mask>(), nullptr);
    mask.OnStart();
    mask.OnStart();
    std::vector<platform::Mask*> masks;
    window.GetComponents(masks);
    EXPECT_EQ(masks.size(), 1u);
}

} // namespace
} // namespace Vantor::UI
