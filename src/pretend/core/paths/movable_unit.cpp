#include "pretend/core/paths/movable_unit.hpp"

#include "platform/core/rect_transform.hpp"

namespace Vantor::Pretend {

MovableUnit::MovableUnit(platform::RectTransform& rectTransform, std::span<const platform::Vector2> points,
                         float speed, bool shouldLoop)
    : m_rectTransform(&rectTransform), m_pathway(points, speed), m_shouldLoop(shouldLoop) {
    m_pathway.SetProgress(rectTransform.GetAnchoredPosition());
}

void MovableUnit::Move(float dt) {
    if (m_pathway.Moving(dt, false)) {
        m_rectTransform->SetAnchoredPosition(m_pathway.GetCur());
        return;
    }
    if (m_pathway.GetWayPoints().empty()) {
        return;
    }
    // The frame that finishes the route shows its last point, not the point one frame's step short of it.
    m_rectTransform->SetAnchoredPosition(m_pathway.GetCur());
    if (m_shouldLoop) {
        m_pathway.Reset();
    }
}

} // namespace Vantor::Pretend
