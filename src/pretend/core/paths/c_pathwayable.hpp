#pragma once

#include "platform/core/math.hpp"
#include "pretend/core/paths/waypoint.hpp"

#include <span>
#include <vector>

namespace Vantor {

// A route through points: one segment from each point to the next, all at the same speed. A route needs
// two points; with fewer it has no segment, stays at its one point (or the origin) and never moves.
class CPathwayable {
public:
    CPathwayable(std::span<const platform::Vector2> points, float speed);

    platform::Vector2 GetCur() const { return m_cur; }
    int GetCurIdx() const { return m_curIdx; }
    const std::vector<Waypoint>& GetWayPoints() const { return m_wayPoints; }

    // Moves along the current segment; at its end the next segment becomes current without carrying the
    // frame's overshoot over. False once the last segment (the first, backwards) is finished.
    bool Moving(float dt, bool isBackwards);
    // Back to the start of the first segment.
    void Reset();
    // Starts from an arbitrary point: the segment whose middle is nearest (the earliest among equals), at
    // the share of its length that the point lies from its start.
    void SetProgress(platform::Vector2 curPos);

private:
    platform::Vector2 m_cur;
    std::vector<Waypoint> m_wayPoints;
    int m_curIdx = 0;
};

} // namespace Vantor
