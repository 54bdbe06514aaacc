/*
 * Checks the conversion of screen points in pixels to positions measured from the centre of a
 * canvas. It needs a running test runtime, because the screen size comes from there and not from
 * an argument. Here one canvas unit covers two pixels.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "testing/test_runtime.hpp"
#include "util/rect_transform_extensions.hpp"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

namespace RTE = RectTransformExtensions;

// A 1000 x 2000 pixel screen showing a canvas of 500 x 1000 units.
TEST(ScreenConversionTest, ScreenPointsBecomePositionsAroundTheCanvasCentre) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("core"), {1000.0f, 2000.0f});
    platform::RectTransform& canvas = runtime->CreateNode("Canvas").GetRectTransform();
    canvas.SetSizeDelta({500.0f, 1000.0f});
    platform::RectTransform& item = runtime->CreateNode("Item", &canvas.GetNode()).GetRectTransform();

    struct Case {
        platform::Vector2 screen, expected;
    };
    // Each point is halved and then half the canvas is taken off: (250, 1500) becomes (125, 750),
    // less (250, 500) gives (-125, 250).
    const Case cases[] = {{{500, 1000}, {0, 0}},
                          {{0, 0}, {-250, -500}},
                          {{1000, 2000}, {250, 500}},
                          {{250, 1500}, {-125, 250}}};
    for (const Case& c : cases) {
        const platform::Vector2 pos = RTE::ScreenToAnchoredPos(canvas, c.screen);
        EXPECT_FLOAT_EQ(pos.x, c.expected.x) << c.screen.x << "," << c.screen.y;
        EXPECT_FLOAT_EQ(pos.y, c.expected.y) << c.screen.x << "," << c.screen.y;
        // The setter must place the item exactly where the conversion says, hence the comparison
        // without tolerance. The item is a child of the same canvas.
        RTE::SetFromScreenPos(item, canvas, c.screen);
        EXPECT_EQ(RTE::Pos(item), pos);
    }
}

} // namespace
} // namespace Vantor
