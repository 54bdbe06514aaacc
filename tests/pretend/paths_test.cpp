/*
 * Checks how a unit travels along a route of points, both through MovableUnit, which moves a
 * node's anchored position, and through CPathwayable, which holds the current segment and its
 * progress. Time advances by a fixed 1/60 s per call, so expected times and places follow from the
 * number of calls. Speed counts segments per second and not distance, and the numbers in the tests
 * build on that. Loops that wait for an arrival have a frame limit, so a unit that never gets
 * there fails the test instead of hanging it.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/paths/c_pathwayable.hpp"
#include "pretend/core/paths/movable_unit.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Pretend {
namespace {

using platform::Vector2;

constexpr float kDt = 1.0f / 60.0f;

// The time at which a unit first stands on each point after the first, moving frame by frame.
std::vector<float> ArrivalTimes(std::vector<Vector2> points, Vector2 start, float speed) {
    platform::Node node("Cloud");
    node.GetRectTransform().SetAnchoredPosition(start);
    MovableUnit unit(node.GetRectTransform(), points, speed, false);
    std::vector<float> times;
    // Starts at 1 because the unit sets out from point 0.
    std::size_t next = 1;
    // The limit of 600 frames is 10 s, well above the 4 s that two segments take at speed 0.5.
    for (int frame = 1; frame <= 600 && next < points.size(); ++frame) {
        unit.Move(kDt);
        // The comparison is exact, so a unit that steps over a point without standing on it leaves
        // the list short, which the caller's size check reports.
        if (node.GetRectTransform().GetAnchoredPosition() == points[next]) {
            times.push_back(static_cast<float>(frame) * kDt);
            ++next;
        }
    }
    return times;
}

TEST(Paths, EverySegmentTakesOneOverSpeedSecondsWhateverItsLength) {
    const std::vector<std::vector<Vector2>> routes = {
        {{0, 0}, {100, 0}, {100, 100}},
        {{0, 0}, {10, 0}, {10, 900}},
    };
    for (const auto& route : routes) {
        const std::vector<float> times = ArrivalTimes(route, route.front(), 0.5f);
        ASSERT_EQ(times.size(), 2u);
        // Each change of segment costs the overshoot of one frame.
        EXPECT_NEAR(times[0], 2.0f, 1.5f * kDt);
        // At speed 0.5 a segment lasts 2 s, so the second point is due at 4 s although the second
        // route's segments are 10 and 900 units long.
        EXPECT_NEAR(times[1], 4.0f, 3.0f * kDt);
    }
}

struct StartCase {
    Vector2 position;
    int segment;
    float progress;
};

TEST(Paths, AUnitContinuesFromWhereItStands) {
    const std::vector<Vector2> route = {{0, 0}, {100, 0}, {100, 100}};
    // The segment is the one whose middle is nearest, and progress is the distance from its start
    // divided by its length. For (40, 3) that is 40.11 / 100, within the tolerance of 0.4. From
    // (75, 25) both middles, (50, 0) and (100, 50), are 35.4 away, and 79.06 / 100 gives 0.79.
    const std::vector<StartCase> cases = {
        {{0, 0}, 0, 0.0f},    {{100, 40}, 1, 0.4f},
        {{40, 3}, 0, 0.4f},   {{100, 250}, 1, 1.0f}, // beyond the end: limited to 1
        {{-50, 0}, 0, 0.5f},                         // before the start, measured as a distance
        {{75, 25}, 0, 0.79f},                        // equally near both middles: the earlier segment
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.position.x) + ", " + std::to_string(c.position.y));
        CPathwayable path(route, 0.5f);
        path.SetProgress(c.position);
        EXPECT_EQ(path.GetCurIdx(), c.segment);
        EXPECT_NEAR(path.GetWayPoints()[static_cast<std::size_t>(c.segment)].GetProgress(), c.progress,
                    0.005f);
    }
}

TEST(Paths, ALoopingUnitJumpsBackToTheStartOneFrameAfterTheEnd) {
    platform::Node node("Plane");
    const std::vector<Vector2> route = {{0, 0}, {60, 0}};
    MovableUnit unit(node.GetRectTransform(), route, 1.0f, true);
    const auto position = [&] { return node.GetRectTransform().GetAnchoredPosition(); };
    int frame = 0;
    while (position() != route.back() && frame < 200) {
        unit.Move(kDt);
        ++frame;
    }
    ASSERT_EQ(position(), route.back()) << "the route's end shows its last point";
    // Begins at 1 because the loop above stopped on a frame that already showed the last point.
    int framesAtTheEnd = 1;
    for (unit.Move(kDt); position() == route.back() && framesAtTheEnd < 10; unit.Move(kDt)) {
        ++framesAtTheEnd;
    }
    EXPECT_LE(framesAtTheEnd, 2);
    // One frame at speed 1 covers 1/60 of the 60 units, so the unit stands at 1 and not at 0 when
    // it is first seen off the end.
    EXPECT_NEAR(position().x, 60.0f * kDt, 0.001f) << "then it starts over from the first point";
    for (int i = 0; i < 30; ++i) {
        unit.Move(kDt);
    }
    // Another 30 frames are half a second, about 30 units further on.
    EXPECT_GT(position().x, 20.0f) << "and runs the route again";
}

TEST(Paths, WithoutLoopingAUnitStopsForGoodAtTheLastPoint) {
    platform::Node node("Car");
    const std::vector<Vector2> route = {{0, 0}, {0, 50}};
    MovableUnit unit(node.GetRectTransform(), route, 2.0f, false);
    // The route takes half a second at speed 2; the rest of the 5 s would reveal a unit that moves
    // on or starts over.
    for (int i = 0; i < 300; ++i) {
        unit.Move(kDt);
    }
    EXPECT_EQ(node.GetRectTransform().GetAnchoredPosition(), route.back());
}

TEST(Paths, BackwardsARouteStepsTowardsItsStartAndEndsOnTheFirstSegment) {
    const std::vector<Vector2> route = {{0, 0}, {30, 0}, {30, 30}};
    CPathwayable path(route, 4.0f);
    // The far end lies on the second segment with progress 1, so the way back crosses both
    // segments.
    path.SetProgress({30, 30});
    int frames = 0;
    // Moving returns false once the route is done. At speed 4 a segment takes about 15 frames, far
    // below the limit.
    while (path.Moving(kDt, true) && frames < 1000) {
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(path.GetCurIdx(), 0);
    EXPECT_EQ(path.GetCur(), route.front());
}

struct DegenerateCase {
    const char* what;
    std::vector<Vector2> points;
};

TEST(Paths, DegenerateRoutesNeverGiveNaNAndShortOnesMoveNothing) {
    const std::vector<DegenerateCase> cases = {
        {"no points", {}},
        {"one point", {{5, 5}}},
        {"two equal points", {{5, 5}, {5, 5}}},
        {"a repeated middle point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}}},
    };
    for (const DegenerateCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool loop : {false, true}) {
            platform::Node node("Thing");
            node.GetRectTransform().SetAnchoredPosition({5, 5});
            MovableUnit unit(node.GetRectTransform(), c.points, 3.0f, loop);
            // At speed 3 a segment lasts about 20 frames, so 120 frames also take a looping unit
            // through the repeated point more than once. A segment of length zero is the risk
            // here, since dividing zero by its length would give NaN.
            for (int i = 0; i < 120; ++i) {
                unit.Move(kDt);
                const Vector2 p = node.GetRectTransform().GetAnchoredPosition();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << i;
            }
            // With fewer than two points there is no segment to follow, so the node must stay
            // exactly where it was put.
            if (c.points.size() < 2) {
                const Vector2 start{5, 5};
                EXPECT_EQ(node.GetRectTransform().GetAnchoredPosition(), start);
            }
        }
    }
}

} // namespace
} // namespace Vantor::Pretend
