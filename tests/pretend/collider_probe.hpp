#pragma once

#include "platform/core/node.hpp"
#include "pretend/core/objects/i_collider.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace Vantor::Pretend::Testing {

// A collider whose one area is its own rectangle, so tests can hand out collision events by hand.
class ColliderProbe : public PtdComponentActive, public ICollider {
public:
    std::string_view TypeName() const override { return "ColliderProbe"; }
    void InitActive(Core::ISceneStarter&, IGameController&) override {
        m_colliders = {ColliderData(GetNode().GetName(), &GetRectTransform())};
    }
    const std::vector<ColliderData>& GetColliders() const override { return m_colliders; }
    bool ShouldCollide(const OnCollideData& collideData) override {
        (void)collideData;
        return true;
    }

private:
    std::vector<ColliderData> m_colliders;
};

} // namespace Vantor::Pretend::Testing
