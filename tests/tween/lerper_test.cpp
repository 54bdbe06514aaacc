/*
 * Steps the lerper through fixed time steps and compares what it shows after each update with
 * frame tables. A lerper writes into a holder passed at construction, so the tests call Lerping()
 * and then read the values and the node index from that holder. The table test covers delays,
 * loops and easing; the single tests cover endless loops, FastForward() in both directions, and
 * one node without a lerper. The row counts rest on one rule: with no delay, a node spends its
 * first update on its start values and its last one on finishing.
 */
#include "timeline.hpp"
#include "tween/tween_lerper.hpp"

#include <gtest/gtest.h>
#include <string>

namespace Vantor::Tween {
namespace {

using Testing::Frame;

// Times are in the unit of dt. A row with only three numbers, such as {0, 10, 1.0f}, has no delay
// and runs linearly.
struct NodeSpec {
    float start, end, duration, delay = 0.0f;
    Easing ease = Easing::Linear;
};

// The number of expected rows is also the number of updates the test makes, so a row left out at
// the end also drops the check that the lerper returns false there.
struct TimelineCase {
    const char* name;
    std::vector<NodeSpec> nodes;
    LoopData loop;
    float dt;
    // One row holds what Lerping() returned, the values in the holder and the index of the current
    // node; tables with a single node may leave the index out.
    std::vector<Frame> expected;
};

class LerperTimeline : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(LerperTimeline, FollowsTheFrameTable) {
    const TimelineCase& c = GetParam();
    std::vector<TweenLerpData> nodes;
    for (const NodeSpec& n : c.nodes) {
        // Every node gets a TimeData of its own, because nodes that share one also share its
        // clamped ranges.
        nodes.emplace_back(n.start, n.end,
                           TweenData(TweenType::To, n.ease, std::make_shared<TimeData>(n.duration, n.delay)));
    }
    // The lerper keeps writing to this holder on later calls, so the holder is declared first and
    // outlives it.
    ITweenTargetData holder;
    TweenLerper lerper(holder, std::move(nodes), c.loop);
    const auto timeline = Testing::Record(
        static_cast<int>(c.expected.size()), [&] { return lerper.Lerping(c.dt); },
        [&] { return holder.GetTargetData(); }, [&] { return holder.GetCurIdx(); });
    EXPECT_EQ(timeline, c.expected);
}

// With a duration of 0.5 and updates of 0.25, a node takes four updates: start, half, end, and one
// that finishes it and hands over. Two nodes and one extra loop therefore give 2 * 4 * 2 = 16
// rows. In a hand-over row the index is already that of the next node while the values are still
// the old node's end: in the Restart table the eighth row shows 20 at index 0, and only the ninth
// shows 0. A delay of 0.5 holds the start for three updates instead of one.
INSTANTIATE_TEST_SUITE_P(
    Frames, LerperTimeline,
    ::testing::Values(
        // The first update ends the zero delay at the start values; p = 1 is still interpolated; the next
        // update finishes with the end values.
        TimelineCase{"OneNode",
                     {{0, 10, 1.0f}},
                     LoopData{},
                     0.25f,
                     {{true, {0}}, {true, {2.5f}}, {true, {5}}, {true, {7.5f}}, {true, {10}}, {false, {10}}}},
        TimelineCase{"DelayHoldsTheStartValues",
                     {{0, 10, 0.5f, 0.5f}},
                     LoopData{},
                     0.25f,
                     {{true, {0}}, {true, {0}}, {true, {0}}, {true, {5}}, {true, {10}}, {false, {10}}}},
        TimelineCase{"RestartTwoNodesJumpsBackToTheFirstStart",
                     {{0, 10, 0.5f}, {10, 20, 0.5f}},
                     LoopData(1),
                     0.25f,
                     {{true, {0}, 0},
                      {true, {5}, 0},
                      {true, {10}, 0},
                      {true, {10}, 1},
                      {true, {10}, 1},
                      {true, {15}, 1},
                      {true, {20}, 1},
                      {true, {20}, 0},
                      {true, {0}, 0},
                      {true, {5}, 0},
                      {true, {10}, 0},
                      {true, {10}, 1},
                      {true, {10}, 1},
                      {true, {15}, 1},
                      {true, {20}, 1},
                      {false, {20}, 1}}},
        TimelineCase{"YoyoOneNodeEndsAtTheStart",
                     {{0, 10, 0.5f}},
                     LoopData(1, Loop::Yoyo),
                     0.25f,
                     {{true, {0}, 0},
                      {true, {5}, 0},
                      {true, {10}, 0},
                      {true, {10}, 0},
                      {true, {10}, 0},
                      {true, {5}, 0},
                      {true, {0}, 0},
                      {false, {0}, 0}}},
        // The turning node plays twice; every node runs backwards with its own start and end exchanged.
        TimelineCase{"YoyoTwoNodesRunBackThroughBoth",
                     {{0, 10, 0.5f}, {10, 20, 0.5f}},
                     LoopData(1, Loop::Yoyo),
                     0.25f,
                     {{true, {0}, 0},
                      {true, {5}, 0},
                      {true, {10}, 0},
                      {true, {10}, 1},
                      {true, {10}, 1},
                      {true, {15}, 1},
                      {true, {20}, 1},
                      {true, {20}, 1},
                      {true, {20}, 1},
                      {true, {15}, 1},
                      {true, {10}, 1},
                      {true, {10}, 0},
                      {true, {10}, 0},
                      {true, {5}, 0},
                      {true, {0}, 0},
                      {false, {0}, 0}}},
        // Back curves leave 0..1; the factor is cut, so the values stop at the ends.
        TimelineCase{
            "OutBackStopsAtTheEnd",
            {{0, 10, 1.0f, 0.0f, Easing::OutBack}},
            LoopData{},
            0.25f,
            {{true, {0}}, {true, {8.1741f}}, {true, {10}}, {true, {10}}, {true, {10}}, {false, {10}}}},
        TimelineCase{"InBackStopsAtTheStart",
                     {{0, 10, 1.0f, 0.0f, Easing::InBack}},
                     LoopData{},
                     0.25f,
                     {{true, {0}}, {true, {0}}, {true, {0}}, {true, {1.8259f}}, {true, {10}}, {false, {10}}}},
        // Infinite progress is above 1, so a zero duration finishes on the first interpolating update.
        TimelineCase{
            "ZeroDurationFinishesAtOnce", {{3, 7, 0.0f}}, LoopData{}, 0.25f, {{true, {3}}, {false, {7}}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Lerper, EndlessLoopNeverFinishesAndFastForwardGivesTheLastEnd) {
    for (const Loop type : {Loop::Restart, Loop::Yoyo}) {
        std::vector<TweenLerpData> nodes;
        nodes.emplace_back(0.0f, 10.0f, 0.5f, 0.0f);
        nodes.emplace_back(10.0f, 30.0f, 0.5f, 0.0f);
        ITweenTargetData holder;
        TweenLerper lerper(holder, std::move(nodes), LoopData(-1, type));
        // This covers 20 units of time against passes of little more than one, so the loop
        // restarts or turns many times.
        for (int frame = 0; frame < 200; ++frame) {
            ASSERT_TRUE(lerper.Lerping(0.1f)) << "frame " << frame;
        }
        // A Yoyo loop may be running backwards at this point, where the end values are exchanged;
        // the next test covers that with a fixed number of updates.
        if (type == Loop::Restart) {
            lerper.FastForward();
            EXPECT_EQ(holder.GetCurIdx(), 1);
            EXPECT_EQ(holder.GetTargetData(), std::vector<float>{30.0f});
        }
    }
}

TEST(Lerper, FastForwardDuringABackwardPassGivesTheExchangedEnd) {
    std::vector<TweenLerpData> nodes;
    nodes.emplace_back(0.0f, 10.0f, 0.5f, 0.0f);
    nodes.emplace_back(10.0f, 30.0f, 0.5f, 0.0f);
    ITweenTargetData holder;
    TweenLerper lerper(holder, std::move(nodes), LoopData(-1, Loop::Yoyo));
    for (int frame = 0; frame < 9; ++frame) { // the forward pass and the first backward update
        lerper.Lerping(0.25f);
    }
    // Eight updates played both nodes forward, so the ninth has put the second node into reverse,
    // from 30 to 10. FastForward() ends on that node's exchanged end, 10, and not on 0, where the
    // first node would arrive if the pass were played out.
    lerper.FastForward();
    EXPECT_EQ(holder.GetTargetData(), std::vector<float>{10.0f});
}

TEST(LerpData, ReplayReturnsToTheStartAndDoneJumpsToTheEnd) {
    TweenLerpData node(platform::Vector2{1, 2}, platform::Vector2{5, 10}, 1.0f, 0.0f);
    // This whole step goes into ending the zero delay. Only the following 0.5 counts, which gives
    // 1 + 4 * 0.5 = 3 and 2 + 8 * 0.5 = 6; if both steps counted, the values would be 4 and 8.
    node.Lerping(0.25f);
    node.Lerping(0.5f);
    EXPECT_EQ(node.GetValues(), (std::vector<float>{3, 6}));
    node.Done();
    EXPECT_EQ(node.GetValues(), (std::vector<float>{5, 10}));
    // Done() also leaves the node finished, so updates return false until Replay() sets it back.
    EXPECT_FALSE(node.Lerping(0.25f));
    node.Replay();
    EXPECT_EQ(node.GetValues(), (std::vector<float>{1, 2}));
    EXPECT_TRUE(node.Lerping(0.25f));
}

} // namespace
} // namespace Vantor::Tween
