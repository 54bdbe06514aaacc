#include "app/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace {

using app::FramePacer;
using Frame = FramePacer::Frame;

constexpr float kPeriod = 1.0f / 60.0f;
constexpr Frame kUnchanged{};
constexpr Frame kDrew{true, false, false};
constexpr Frame kTouched{false, true, false};
constexpr Frame kSwitchedScene{false, false, true};

// Runs frames that change nothing until the pacer waits for input; returns how many came before that.
int RunIdle(FramePacer& pacer) {
    int frames = 0;
    while (!pacer.Next(kUnchanged, 0.001f).endsOnEvent && frames < 1000) {
        ++frames;
    }
    return frames;
}

TEST(FramePacer, DrawingFramesComeOncePerRefreshAndInputWaitsForIt) {
    FramePacer pacer(kPeriod);
    const FramePacer::Wait wait = pacer.Next(kDrew, 0.004f);
    EXPECT_NEAR(wait.seconds, kPeriod - 0.004f, 1e-6f);
    EXPECT_FALSE(wait.endsOnEvent);
    EXPECT_EQ(pacer.Next(kDrew, 0.03f).seconds, 0.0f) << "a slow frame is followed at once";
}

TEST(FramePacer, AfterAMomentWithoutDrawingItWaitsForEventsAndWakesAtOnceOnADraw) {
    FramePacer pacer(kPeriod);
    const int frames = RunIdle(pacer);
    EXPECT_NEAR(static_cast<float>(frames + 1) * kPeriod, FramePacer::kIdleAfter, kPeriod);
    const FramePacer::Wait idle = pacer.Next(kUnchanged, 0.001f);
    EXPECT_TRUE(idle.endsOnEvent);
    EXPECT_EQ(idle.seconds, FramePacer::kIdleStep);
    EXPECT_FALSE(pacer.Next(kDrew, 0.001f).endsOnEvent) << "a drawn frame ends the idle";
}

// A tap on an idle menu that opens a picture draws nothing in its first frame (the tap ends in the next)
// nor in the frame that switches scenes; neither may leave the next frame behind an idle wait.
struct WorkCase {
    const char* name;
    Frame frame;
    float wait; // seconds before the next frame, after a frame of 1 ms
};

class FramePacerWork : public ::testing::TestWithParam<WorkCase> {};

TEST_P(FramePacerWork, WorkThatDrawsNothingStillEndsTheIdleWait) {
    const WorkCase c = GetParam();
    FramePacer pacer(kPeriod);
    RunIdle(pacer);
    ASSERT_TRUE(pacer.IsIdle());
    const FramePacer::Wait wait = pacer.Next(c.frame, 0.001f);
    EXPECT_NEAR(wait.seconds, c.wait, 1e-6f);
    EXPECT_FALSE(wait.endsOnEvent);
    EXPECT_FALSE(pacer.IsIdle());
    EXPECT_FALSE(pacer.Next(kUnchanged, 0.001f).endsOnEvent)
        << "the frames after it get their moment before the run idles again";
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePacerWork,
                         ::testing::Values(WorkCase{"Touched", kTouched, kPeriod - 0.001f},
                                           WorkCase{"SwitchedScene", kSwitchedScene, 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
