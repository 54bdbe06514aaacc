#include "app/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace {

using app::FramePacer;
using Frame = FramePacer::Frame;

constexpr float kPeriod = 1.0f / 60.0f;

// Runs frames that draw nothing until the pacer waits for input; returns how many came before that.
int RunIdle(FramePacer& pacer) {
    int frames = 0;
    while (!pacer.Next(Frame::Unchanged, 0.001f).endsOnEvent && frames < 1000) {
        ++frames;
    }
    return frames;
}

TEST(FramePacer, DrawingFramesComeOncePerRefreshAndInputWaitsForIt) {
    FramePacer pacer(kPeriod);
    const FramePacer::Wait wait = pacer.Next(Frame::Drew, 0.004f);
    EXPECT_NEAR(wait.seconds, kPeriod - 0.004f, 1e-6f);
    EXPECT_FALSE(wait.endsOnEvent);
    EXPECT_EQ(pacer.Next(Frame::Drew, 0.03f).seconds, 0.0f) << "a slow frame is followed at once";
}

TEST(FramePacer, AfterAMomentWithoutDrawingItWaitsForEventsAndWakesAtOnceOnADraw) {
    FramePacer pacer(kPeriod);
    const int frames = RunIdle(pacer);
    EXPECT_NEAR(static_cast<float>(frames + 1) * kPeriod, FramePacer::kIdleAfter, kPeriod);
    const FramePacer::Wait idle = pacer.Next(Frame::Unchanged, 0.001f);
    EXPECT_TRUE(idle.endsOnEvent);
    EXPECT_EQ(idle.seconds, FramePacer::kIdleStep);
    EXPECT_FALSE(pacer.Next(Frame::Drew, 0.001f).endsOnEvent) << "a drawn frame ends the idle";
}

// A tap on an idle menu that opens a picture: the switching frame draws nothing, and the new scene's first
// frame must not sit behind an idle wait.
TEST(FramePacer, TheFrameAfterASceneSwitchStartsAtOnceEvenWhenIdle) {
    FramePacer pacer(kPeriod);
    RunIdle(pacer);
    ASSERT_TRUE(pacer.IsIdle());
    const FramePacer::Wait wait = pacer.Next(Frame::SwitchedScene, 0.001f);
    EXPECT_EQ(wait.seconds, 0.0f);
    EXPECT_FALSE(wait.endsOnEvent);
    EXPECT_FALSE(pacer.IsIdle());
    EXPECT_FALSE(pacer.Next(Frame::Unchanged, 0.001f).endsOnEvent)
        << "a scene that has not drawn yet gets its moment before the run idles again";
}

} // namespace
