#include "pretend/core/paths/ptd_movable.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/i_game_controller.hpp"

namespace Vantor::Pretend {

void PtdMovable::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_pointReferences", m_pointReferences);
    platform::Field(v, "m_speed", m_speed);
    platform::Field(v, "m_shouldLoop", m_shouldLoop);
}

void PtdMovable::InitComponent(Core::ISceneStarter&, IGameController&) {
    m_points.clear();
    for (const platform::RectTransform* point : m_pointReferences) {
        if (point != nullptr) {
            m_points.push_back(point->GetAnchoredPosition());
        }
    }
}

// A child that went and another that came in the same frame keep the count: the units are checked
// against the children themselves, so none is left holding a node that is gone.
bool PtdMovable::ChildrenChanged() const {
    const platform::Node& node = GetNode();
    if (node.GetChildCount() != m_childCount) {
        return true;
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (&m_children[i].GetRectTransform() != &node.GetChild(i).GetRectTransform()) {
            return true;
        }
    }
    return false;
}

void PtdMovable::UpdateComponent(float dt) {
    // Drifting stops where it is while the scene rests.
    const IGameController* controller = GetOwner() != nullptr ? GetOwner()->GetGameController() : nullptr;
    if (controller != nullptr && controller->IsResting()) {
        return;
    }
    const platform::Node& node = GetNode();
    if (ChildrenChanged()) {
        m_childCount = node.GetChildCount();
        m_children.clear();
        for (std::size_t i = 0; i < m_childCount; ++i) {
            m_children.emplace_back(node.GetChild(i).GetRectTransform(), m_points, m_speed, m_shouldLoop);
        }
        return;
    }
    for (MovableUnit& unit : m_children) {
        unit.Move(dt);
    }
}

} // namespace Vantor::Pretend
