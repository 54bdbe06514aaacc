/*
 * Checks the waits FramePacer hands out: the rest of the refresh period while frames are drawn,
 * and a longer wait that events can end after a time without drawing.
 */
#include "app/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace {

using app::FramePacer;

constexpr float kPeriod = 1.0f / 60.0f;

TEST(FramePacer, DrawingFramesComeOncePerRefreshAndInputWaitsForIt) {
    FramePacer pacer(kPeriod);
    const FramePacer::Wait wait = pacer.Next(true, 0.004f);
    EXPECT_NEAR(wait.seconds, kPeriod - 0.004f, 1e-6f);
    EXPECT_FALSE(wait.endsOnEvent);
    EXPECT_EQ(pacer.Next(true, 0.03f).seconds, 0.0f) << "a slow frame is followed at once";
}

TEST(FramePacer, AfterAMomentWithoutDrawingItWaitsForEventsAndWakesAtOnceOnADraw) {
    FramePacer pacer(kPeriod);
    int frames = 0;
    while (!pacer.Next(false, 0.001f).endsOnEvent) {
        ++frames;
        ASSERT_LT(frames, 1000);
    }
    // The call that ended the loop is not in frames, hence the one added; each call stands for one
    // period of waiting, and one period of tolerance covers the rounding.
    EXPECT_NEAR(static_cast<float>(frames + 1) * kPeriod, FramePacer::kIdleAfter, kPeriod);
    const FramePacer::Wait idle = pacer.Next(false, 0.001f);
    EXPECT_TRUE(idle.endsOnEvent);
    EXPECT_EQ(idle.seconds, FramePacer::kIdleStep);
    EXPECT_FALSE(pacer.Next(true, 0.001f).endsOnEvent) << "a drawn frame ends the idle";
}

} // namespace
