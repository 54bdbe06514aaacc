/*
 * Feeds time steps to a timer and checks its running flag, elapsed time, fraction and remaining
 * time. A table covers plain, overshooting and scaled runs; the other tests cover zero length,
 * copying of the timer data, and giving time back. Reaching the end exactly still counts as
 * running; only a step past it reports false.
 */
#include "core/timer.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace Vantor::Chrono {
namespace {

// The two lists are read side by side, so running needs at least one entry for each step.
struct TimerCase {
    const char* name;
    TimerData data;
    std::vector<float> steps;
    std::vector<bool> running; // what each step reports
    // None of these is clamped after an overshoot: with length 2 and 2.5 elapsed, the fraction is
    // 2.5 / 2 = 1.25 and the time left 2 - 2.5 = -0.5.
    float cur, percentage, left;
};

class TimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTest, StepsReportRunningUntilPastTheEnd) {
    const TimerCase& c = GetParam();
    Timer timer(c.data);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        EXPECT_EQ(timer.UpdateTimer(c.steps[i]), c.running[i]) << "step " << i;
    }
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), c.cur);
    EXPECT_FLOAT_EQ(timer.GetPercentage(), c.percentage);
    EXPECT_FLOAT_EQ(timer.GetDeltaTime(), c.left);
}

// In the last case each step is doubled: 0.5 and 0.5 add up to 2.0, exactly the end and still
// running, and 0.25 adds another 0.5, which passes it.
INSTANTIATE_TEST_SUITE_P(Cases, TimerTest,
                         ::testing::Values(TimerCase{"EndIsStillRunning",
                                                     TimerData(2.0f),
                                                     {0.5f, 0.5f, 0.5f, 0.5f},
                                                     {true, true, true, true},
                                                     2.0f,
                                                     1.0f,
                                                     0.0f},
                                           TimerCase{"OvershootIsKept",
                                                     TimerData(2.0f),
                                                     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
                                                     {true, true, true, true, false},
                                                     2.5f,
                                                     1.25f,
                                                     -0.5f},
                                           TimerCase{"MultiplierScalesTime",
                                                     TimerData(2.0f, 2.0f),
                                                     {0.5f, 0.5f, 0.25f},
                                                     {true, true, false},
                                                     2.5f,
                                                     1.25f,
                                                     -0.5f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TimerDataTest, ZeroLengthEndsOnAnyPositiveStep) {
    Timer timer(0.0f);
    // A step of zero leaves the time at 0, which is the end but not past it.
    EXPECT_TRUE(timer.UpdateTimer(0.0f));
    EXPECT_FALSE(timer.UpdateTimer(0.001f));
    EXPECT_FLOAT_EQ(timer.GetDeltaTime(), -0.001f);
}

TEST(TimerDataTest, TimerKeepsItsOwnCopy) {
    TimerData source(3.0f, 0.5f);
    source.SetCur(1.0f);
    Timer timer(source);
    // These changes come after the timer was built and must not reach it.
    source.SetCur(2.5f);
    source.SetMax(10.0f);
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 1.0f);
    // Half speed turns 4.0 into 2.0, and 1.0 + 2.0 = 3.0 is exactly the old length, so the timer
    // still runs.
    EXPECT_TRUE(timer.UpdateTimer(4.0f));
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 3.0f);
    EXPECT_FLOAT_EQ(Timer(3).GetDeltaTime(), 3.0f);
}

TEST(TimerDataTest, AddTimeClampsIntoTheLength) {
    struct Case {
        float max, cur, give, expected;
    };
    // Giving time lowers the elapsed time: 1.5 - 5 stops at 0, 1.5 + 10 stops at the length 3, and
    // 2 - 0.5 gives 1.5.
    const Case cases[] = {{3.0f, 1.5f, 5.0f, 0.0f}, {3.0f, 1.5f, -10.0f, 3.0f}, {3.0f, 2.0f, 0.5f, 1.5f}};
    for (const Case& c : cases) {
        Timer timer(c.max);
        timer.UpdateTimer(c.cur);
        timer.AddTime(c.give);
        EXPECT_FLOAT_EQ(timer.GetCurrentTime(), c.expected) << c.give;
    }
    Timer timer(2.0f);
    // Goes well past the end first, so Reset has to clear an overshoot too; a full length then
    // fits again.
    timer.UpdateTimer(5.0f);
    timer.Reset();
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0.0f);
    EXPECT_TRUE(timer.UpdateTimer(2.0f));
}

} // namespace
} // namespace Vantor::Chrono
