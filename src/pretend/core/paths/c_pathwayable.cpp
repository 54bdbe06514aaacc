/*
 * Runs a position along a chain of segments. Moving advances only the segment at m_curIdx and
 * copies its point into m_cur; Reset and SetProgress choose the segment and the share to go on
 * from, and m_cur follows at the next Moving.
 */
#include "pretend/core/paths/c_pathwayable.hpp"

#include <algorithm>

namespace Vantor {

CPathwayable::CPathwayable(std::span<const platform::Vector2> points, float speed) {
    if (!points.empty()) {
        m_cur = points.front();
    }
    // Starts at 1 because each segment joins a point to the one before it: three points give two
    // segments, one point gives none.
    for (std::size_t i = 1; i < points.size(); ++i) {
        m_wayPoints.emplace_back(points[i - 1], points[i], speed);
    }
}

bool CPathwayable::Moving(float dt, bool isBackwards) {
    if (m_wayPoints.empty()) {
        return false;
    }
    Waypoint& segment = m_wayPoints[static_cast<std::size_t>(m_curIdx)];
    const bool unfinished = segment.Moving(dt, isBackwards);
    // Copied before the result is tested, so the frame that finishes a segment still shows its
    // end.
    m_cur = segment.GetCur();
    if (unfinished) {
        return true;
    }
    const int last = static_cast<int>(m_wayPoints.size()) - 1;
    if (isBackwards ? m_curIdx == 0 : m_curIdx == last) {
        return false;
    }
    m_curIdx = std::clamp(m_curIdx + (isBackwards ? -1 : 1), 0, last);
    return true;
}

void CPathwayable::Reset() {
    m_curIdx = 0;
    for (Waypoint& segment : m_wayPoints) {
        segment.Reset();
    }
}

// For the route (0,0), (10,0), (10,10) and the point (10,3), the middles (5,0) and (10,5) lie
// about 5.8 and 2 away, so the second segment is taken at 3 / 10 = 0.3.
void CPathwayable::SetProgress(platform::Vector2 curPos) {
    Reset();
    if (m_wayPoints.empty()) {
        return;
    }
    float nearest = platform::Vector2::Distance(curPos, m_wayPoints.front().GetMid());
    for (std::size_t i = 1; i < m_wayPoints.size(); ++i) {
        const float distance = platform::Vector2::Distance(curPos, m_wayPoints[i].GetMid());
        if (distance < nearest) {
            nearest = distance;
            m_curIdx = static_cast<int>(i);
        }
    }
    Waypoint& segment = m_wayPoints[static_cast<std::size_t>(m_curIdx)];
    const float length = platform::Vector2::Distance(segment.GetMin(), segment.GetMax());
    // A segment of no length has no share to take: it starts from its beginning.
    segment.SetProgress(length > 0.0f ? platform::Vector2::Distance(curPos, segment.GetMin()) / length
                                      : 0.0f);
}

} // namespace Vantor
