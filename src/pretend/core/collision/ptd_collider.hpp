#pragma once

#include "pretend/core/collision/runtime_collider_data.hpp"
#include "pretend/core/events/collision_evs.hpp"
#include "pretend/core/objects/i_collider.hpp"
#include "pretend/core/objects/parent_area_data.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace Vantor::Pretend {

// The named areas of an object that drops are tested against, and the triggers that turn an overlapping
// pair of area ids into an event. Also puts a child stuck into one of its areas back there on load.
class PtdCollider final : public PtdComponentActive,
                          public ICollider,
                          public IDataProviderOf<ParentAreaData> {
public:
    std::string_view TypeName() const override { return "PtdCollider"; }
    void VisitFields(platform::FieldVisitor& v) override;

    // Appends the generated areas to the authored ones.
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    const std::vector<ColliderData>& GetColliders() const override { return m_colliders; }
    // At the first matching trigger: the event goes straight to the object on the other side, then to
    // everyone. True when a trigger matched.
    bool ShouldCollide(const OnCollideData& collideData) override;
    // The area a record of a child names under "collider_area", when the record's parent is this object.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;

    platform::RectTransform* GetRootRectTransform() const { return m_rootRectTransform; }

private:
    std::vector<ColliderData> m_colliders;
    bool m_hasRuntimeCollider = false;
    std::vector<RuntimeColliderData> m_runtimeColliders;
    std::vector<CollisionData> m_collisionTriggers;
    platform::RectTransform* m_rootRectTransform = nullptr;
};

} // namespace Vantor::Pretend
