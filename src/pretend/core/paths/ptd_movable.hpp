#pragma once

#include "platform/core/math.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"
#include "pretend/core/paths/movable_unit.hpp"

#include <string_view>
#include <vector>

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// Moves every child node of its own node along the route through the reference points, each from where it
// stands. When the children change the units are made again, and nothing moves in that frame.
class PtdMovable final : public PtdComponentBase, public IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "PtdMovable"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    const std::vector<MovableUnit>& GetChildren() const { return m_children; }

private:
    bool ChildrenChanged() const;

    std::vector<platform::RectTransform*> m_pointReferences;
    float m_speed = 0.3f;
    bool m_shouldLoop = false;

    std::vector<platform::Vector2> m_points;
    std::vector<MovableUnit> m_children;
    std::size_t m_childCount = 0;
};

} // namespace Vantor::Pretend
