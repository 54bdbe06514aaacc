#pragma once

#include "platform/core/math.hpp"
#include "pretend/core/paths/c_pathwayable.hpp"

#include <span>

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// One UI rectangle moved along a route, continuing from where it stood when the unit was made.
class MovableUnit {
public:
    MovableUnit(platform::RectTransform& rectTransform, std::span<const platform::Vector2> points,
                float speed, bool shouldLoop);

    // Places the rectangle at the route's new point. At the route's end it stands on the last point; a
    // looping unit then starts over and jumps to the first point at the next move. A route without
    // segments moves nothing.
    void Move(float dt);

    platform::RectTransform& GetRectTransform() const { return *m_rectTransform; }
    const CPathwayable& GetPathway() const { return m_pathway; }

private:
    platform::RectTransform* m_rectTransform;
    CPathwayable m_pathway;
    bool m_shouldLoop;
};

} // namespace Vantor::Pretend
