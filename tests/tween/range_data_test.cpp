/*
 * Checks random draws from a range and the clamping done by the first of them. That draw cuts the
 * bounds into 0 to 1000, raises a maximum below the minimum, stores the result in the range and
 * sets a flag, so later draws take the stored bounds as they are. The last test follows this
 * through a TimeData shared with a tween node.
 */
#include "tween/range_data.hpp"
#include "tween/tween_lerp_data.hpp"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

struct RangeCase {
    const char* name;
    RangeData range;
    float clampedMin, clampedMax;
};

class RangeDraws : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeDraws, ClampOnceIntoZeroToAThousandThenDrawWithinTheBounds) {
    // Copied because GetRand() changes the range, while the test parameter is const.
    RangeData range = GetParam().range;
    for (int draw = 0; draw < 50; ++draw) {
        const float value = range.GetRand();
        EXPECT_GE(value, GetParam().clampedMin);
        EXPECT_LE(value, GetParam().clampedMax);
    }
    EXPECT_TRUE(range.m_hasClamped);
    EXPECT_EQ(range.m_min, GetParam().clampedMin);
    EXPECT_EQ(range.m_max, GetParam().clampedMax);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeDraws,
                         ::testing::Values(RangeCase{"MaxBelowMinIsRaised", RangeData(2, 1), 2, 2},
                                           RangeCase{"OutOfBoundsIsCut", RangeData(-5, 3000), 0, 1000},
                                           RangeCase{"Single", RangeData(0.5f), 0.5f, 0.5f},
                                           RangeCase{"Spread", RangeData(1, 3), 1, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

// The exact comparison holds only if equal bounds give the bound itself, with no rounding on the
// way.
TEST(RangeData, EqualBoundsDrawTheMaximumExactly) {
    RangeData same(0.5f, 0.5f);
    RangeData raised(2, 1);
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(same.GetRand(), 0.5f);
        EXPECT_EQ(raised.GetRand(), 2.0f);
    }
}

TEST(RangeData, SpreadDrawsDiffer) {
    RangeData spread(0, 1000);
    const float first = spread.GetRand();
    // Two equal draws are possible, so up to 20 more are made before the test fails.
    bool differs = false;
    for (int draw = 0; draw < 20 && !differs; ++draw) {
        differs = spread.GetRand() != first;
    }
    EXPECT_TRUE(differs);
}

// Nodes draw from the TimeData they share, so the first draw clamps it for every node and for good.
TEST(RangeData, ClampStaysInTheSharedTimeData) {
    // The delay lies wholly below zero, so clamping turns -3 to -1 into 0 to 0.
    auto time = std::make_shared<TimeData>(RangeData(-1, 2000), RangeData(-3, -1));
    EXPECT_FALSE(time->m_duration.m_hasClamped);
    Tween::TweenLerpData node(0.0f, 1.0f, time);
    EXPECT_TRUE(time->m_delay.m_hasClamped) << "replaying draws the delay";
    EXPECT_EQ(time->m_delay.m_max, 0.0f);
    node.Lerping(0.1f); // the zero delay ends and the duration is drawn
    EXPECT_TRUE(time->m_duration.m_hasClamped);
    EXPECT_EQ(time->m_duration.m_max, 1000.0f);
    // A second clamp would turn this back into 0.
    time->m_duration.m_min = -50.0f;
    node.Replay();
    node.Lerping(0.1f);
    EXPECT_EQ(time->m_duration.m_min, -50.0f) << "clamped once only";
}

} // namespace
} // namespace Vantor
