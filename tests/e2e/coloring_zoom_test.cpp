/*
 * Plays pinches, drags and taps on the running colouring scene and reads back the frame's scale,
 * pivot and position, the level's pinch flag and the number of undo records. Most gestures pass
 * through the run's input, frame by frame; the last test hands touches straight to the zoom
 * controller. Scale and position persist from one gesture to the next within a test, and several
 * expected numbers build on that, so the order of gestures matters. Reopen is called where a case
 * must start from scale 1.
 */
#include "coloring/game/coloring_canvas_zoom_controller.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring_fixture.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/input.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using gametest::ColoringSceneTest;
using platform::Vector2;

constexpr const char* kFrame = "Canvas/Main/FrameView/FrameMask/Frame";
constexpr const char* kPicture = "Canvas/Main/FrameView/FrameMask/Frame/Picture";

// Gestures are centred on FrameView, while results are read from the Frame node below it, which is
// the one that scales and moves.
class ZoomTest : public ColoringSceneTest {
protected:
    platform::RectTransform& Frame() { return Run().Node(kFrame).GetRectTransform(); }
    // Reads the x axis only and takes it for the whole scale.
    float Scale() { return Frame().GetLocalScale().x; }
    Vector2 Centre() { return Run().PointOf("Canvas/Main/FrameView"); }
    // The distances are the full spacing between the two fingers in pixels. The scale is
    // multiplied by to / from, then held between 1 and 8.
    void Pinch(Vector2 centre, float from, float to) {
        Run().PinchDown(centre, from);
        Run().PinchMove(centre, to);
        Run().PinchUp(centre, to);
    }
    // One fill adds one undo record, so this counts the fills made.
    std::size_t Steps() { return Run().Level().GetColorObject()->GetUndoController().GetRecords().size(); }
    // Two touches straight to the zoom, as input that no script or device delivers can arrive.
    void Touch(platform::TouchPhase phase, Vector2 a, Vector2 b) {
        // Both fingers share one phase, and the ids 0 and 1 stay the same from call to call, so a
        // Began and a Moved call describe the same two fingers.
        const platform::Touch touches[2] = {
            {.fingerId = 0, .phase = phase, .position = a, .deltaPosition = {}},
            {.fingerId = 1, .phase = phase, .position = b, .deltaPosition = {}}};
        Run().Get<Mirabeck::Coloring::ColoringCanvasZoomController>("Canvas/Main").UpdateTouches(touches);
    }
};

TEST_F(ZoomTest, PinchScalesBetweenOneAndEight) {
    struct Case {
        float from, to, scale;
    };
    // 200 to 600 triples the scale; 50 to 1000 asks for 20 and stops at 8; 600 to 300 asks for 0.5
    // and stops at 1.
    for (const Case& c : {Case{200, 600, 3}, Case{50, 1000, 8}, Case{600, 300, 1}}) {
        // Without a fresh scene the second case would start from the first one's scale of 3.
        Reopen();
        Pinch(Centre(), c.from, c.to);
        EXPECT_NEAR(Scale(), c.scale, 1e-3f) << c.from << " -> " << c.to;
        EXPECT_EQ(Frame().GetPivot(), (Vector2{0.5f, 0.5f}));
        EXPECT_FALSE(Run().Level().GetIsPinch()) << "every finger is up";
    }
}

TEST_F(ZoomTest, ThePointUnderTheFingersStaysPutWhileScaling) {
    // A point near the frame's corner; at scale 2 the clamp still leaves it in place.
    const Vector2 point = Run().PointOf(kFrame, 0.3f, 0.35f);
    // Taken before the pinch, while the frame is unscaled. Mapping the same local point back
    // afterwards shows where that spot of the frame has gone.
    const Vector2 local = Frame().ScreenPointToLocalPoint(point);
    // The point is 200 units sideways and 112.5 units vertically from the frame's centre. Doubling
    // about it moves the frame by those same amounts, inside the limits of 500 and 375.
    Pinch(point, 200, 400);
    ASSERT_NEAR(Scale(), 2.0f, 1e-3f);
    const Vector2 now = Frame().LocalToWorld().Apply(local);
    EXPECT_NEAR(now.x, point.x, 0.5f);
    EXPECT_NEAR(now.y, point.y, 0.5f);
}

TEST_F(ZoomTest, PanIsClampedToKeepTheStartAreaCovered) {
    // At scale 1 nothing moves.
    Run().Drag(Centre(), Centre() + Vector2{300, 200});
    // The limit is size * (scale - 1) / 2 on each axis, which is 0 at scale 1.
    EXPECT_EQ(Frame().GetAnchoredPosition(), (Vector2{0, 0}));

    Pinch(Centre(), 200, 400);
    ASSERT_NEAR(Scale(), 2.0f, 1e-3f);
    struct Case {
        Vector2 drag;
        Vector2 position;
    };
    // The frame is 1000 x 750 units and the screen shows one unit per pixel.
    for (const Case& c : {Case{{900, 700}, {500, 375}}, Case{{-1900, -1500}, {-500, -375}}}) {
        // At scale 2 the limits are 1000 / 2 = 500 and 750 / 2 = 375. The second drag starts from
        // the first one's end, so it asks for 500 - 1900 = -1400 and stops at -500.
        Run().Drag(Centre(), Centre() + c.drag, 8);
        EXPECT_NEAR(Frame().GetAnchoredPosition().x, c.position.x, 1e-2f);
        EXPECT_NEAR(Frame().GetAnchoredPosition().y, c.position.y, 1e-2f);
    }
    // Inside the limits the frame follows the finger from where the drag began: after the first of four
    // moves.
    Run().Drag(Centre(), Centre() + Vector2{100, 50}, 4);
    // Each of the four moves covers 25 by 12.5 units. The first one only starts the drag, so three
    // count: 75 and 37.5, added to the corner where the last case left the frame.
    EXPECT_NEAR(Frame().GetAnchoredPosition().x, -500.0f + 75.0f, 1e-2f);
    EXPECT_NEAR(Frame().GetAnchoredPosition().y, -375.0f + 37.5f, 1e-2f);
}

TEST_F(ZoomTest, ZoomingOutPullsAPannedFrameBackIntoPlace) {
    Pinch(Centre(), 200, 600);
    Run().Drag(Centre(), Centre() + Vector2{600, 0}, 6);
    // Makes sure that the frame really is off centre; otherwise the checks below would pass
    // without any pull back.
    ASSERT_GT(Frame().GetAnchoredPosition().x, 100.0f);
    // From scale 3 this asks for 3 * 100 / 600 = 0.5 and stops at 1, where the pan limit is 0 and
    // the frame has to return to the centre.
    Pinch(Centre(), 600, 100);
    EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
    EXPECT_NEAR(Frame().GetAnchoredPosition().x, 0.0f, 1e-2f);
    EXPECT_NEAR(Frame().GetAnchoredPosition().y, 0.0f, 1e-2f);
}

TEST_F(ZoomTest, ATapWhileAFingerOfThePinchIsDownDoesNotFill) {
    const Vector2 centre = Centre();
    Run().PinchDown(centre, 300);
    Run().PinchMove(centre, 500);
    // Lift one finger, then tap with another while the other pinch finger stays down.
    platform::Input& input = Run().Get().GetInput();
    // With a spacing of 500, finger 1 stands 250 pixels right of the centre and finger 0 the same
    // distance left.
    input.PushTouchUp(1, centre + Vector2{250, 0});
    Run().Step();
    // The test needs this state: one finger left, and the pinch still counted as going on.
    ASSERT_TRUE(Run().Level().GetIsPinch());
    const Vector2 tap = Run().PointOf(kPicture, 0.5f, 0.4f);
    // Id 2 is new, as finger 0 is still down. The step between down and up gives each its own
    // frame.
    input.PushTouchDown(2, tap);
    Run().Step();
    input.PushTouchUp(2, tap);
    Run().Step(2);
    EXPECT_EQ(Steps(), 0u);

    input.PushTouchUp(0, centre - Vector2{250, 0});
    Run().Step(2);
    EXPECT_FALSE(Run().Level().GetIsPinch());
    // The point is looked up again in the current layout. That this tap fills shows that the
    // earlier one was held back by the pinch and not by a bad spot.
    Run().Tap(Run().PointOf(kPicture, 0.5f, 0.4f));
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(ZoomTest, APinchBegunOutsideTheFrameHeightIsIgnoredUntilAllFingersLift) {
    // The frame reaches 375 units above its centre, so 500 is outside it.
    const Vector2 above = Centre() + Vector2{0, 500};
    Run().PinchDown(above, 200);
    Run().PinchMove(above, 600);
    EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
    EXPECT_FALSE(Run().Level().GetIsPinch());
    Run().PinchUp(above, 600);

    // The same spacings as above now give 3, so the ignored pinch left neither a block nor a
    // changed scale behind.
    Pinch(Centre(), 200, 600);
    EXPECT_NEAR(Scale(), 3.0f, 1e-3f);
}

TEST_F(ZoomTest, FingersAtNoNumberOrInfinitelyFarLeaveTheFrameInPlaceBetweenOneAndEight) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        Vector2 began, moved; // the second finger, from the centre; the first stays 100 px left of it
        float scale;
    };
    // Ordinary fingers start 200 pixels apart. A move to infinity asks for an endless scale and
    // stops at 8, a move to no number leaves 1, and a pinch that began at a bad point stays at 1
    // even when the finger then moves to a good one.
    for (const Case& c :
         {Case{{100, 0}, {kNan, 0}, 1}, Case{{100, 0}, {0, kNan}, 1}, Case{{100, 0}, {kInf, 0}, 8},
          Case{{100, 0}, {-kInf, kInf}, 8}, Case{{kNan, 0}, {200, 0}, 1}, Case{{0, kNan}, {200, 0}, 1},
          Case{{kInf, 0}, {200, 0}, 1}}) {
        // No case lifts its fingers, so each one needs a fresh scene.
        Reopen();
        const Vector2 centre = Centre();
        const Vector2 first = centre - Vector2{100, 0};
        Touch(platform::TouchPhase::Began, first, centre + c.began);
        Touch(platform::TouchPhase::Moved, first, centre + c.moved);
        const std::string name = std::to_string(c.began.x) + "," + std::to_string(c.began.y) + " -> " +
                                 std::to_string(c.moved.x) + "," + std::to_string(c.moved.y);
        EXPECT_NEAR(Scale(), c.scale, 1e-3f) << name;
        // The scale can come out right while the pivot or position has become NaN or infinite, so
        // these are checked on their own.
        for (const float v : {Frame().GetPivot().x, Frame().GetPivot().y, Frame().GetAnchoredPosition().x,
                              Frame().GetAnchoredPosition().y}) {
            EXPECT_TRUE(std::isfinite(v)) << name;
        }
    }
}

} // namespace
