/*
 * Checks the arithmetic that sizes and centres a window within the usable part of a display. The
 * table compares exact rectangles and then tests the bounds separately, while a plain test covers
 * centring a window whose size is already given.
 */
#include "platform/device/window_placement.hpp"

#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

struct FitCase {
    const char* name;
    Vector2 screen;
    WindowPlacement usable;
    WindowPlacement expected;
};

class FitWindow : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindow, TakesTheLargestSizeOfTheScreensShapeWhollyInsideTheUsableArea) {
    const FitCase& c = GetParam();
    const WindowPlacement placed = FitToDisplay(c.screen, c.usable);
    EXPECT_EQ(placed, c.expected) << placed.x << "," << placed.y << " " << placed.width << "x"
                                  << placed.height;
    EXPECT_GE(placed.x, c.usable.x);
    EXPECT_GE(placed.y, c.usable.y);
    EXPECT_LE(placed.x + placed.width, c.usable.x + c.usable.width);
    EXPECT_LE(placed.y + placed.height, c.usable.y + c.usable.height);
}

// The expected sizes take nine tenths of the tighter side, rounded down. For Wide, 900 * 0.9 = 810
// high, 810 * 1080 / 1920 = 455.6 gives 455 wide, and x is (1600 - 455) / 2 = 572.
INSTANTIATE_TEST_SUITE_P(
    Displays, FitWindow,
    ::testing::Values(FitCase{"Wide", {1080, 1920}, {0, 0, 1600, 900}, {572, 45, 455, 810}},
                      FitCase{"Small", {1080, 1920}, {0, 0, 1366, 768}, {489, 38, 388, 691}},
                      FitCase{"BelowAPanel", {1080, 1920}, {0, 40, 1920, 1040}, {697, 92, 526, 936}},
                      FitCase{"SecondDisplay", {1080, 1920}, {1920, 0, 2560, 1440}, {2835, 72, 729, 1296}},
                      FitCase{"PortraitDisplay", {1080, 1920}, {0, 0, 1080, 1920}, {54, 96, 972, 1728}},
                      FitCase{"NarrowForItsShape", {1920, 1080}, {0, 0, 768, 1366}, {38, 489, 691, 388}}),
    [](const auto& p) { return std::string(p.param.name); });

// The size is kept even when it does not fit: 960 in a height of 900 gives y = (900 - 960) / 2 =
// -30.
TEST(CentreWindow, KeepsItsSizeAndCentresItInTheUsableArea) {
    EXPECT_EQ(CentreOnDisplay(540, 960, {0, 0, 1600, 900}), (WindowPlacement{530, -30, 540, 960}));
    EXPECT_EQ(CentreOnDisplay(400, 300, {100, 50, 800, 600}), (WindowPlacement{300, 200, 400, 300}));
}

} // namespace
} // namespace platform
