#pragma once

#include "pretend/behaviours/pooling/pool_item_data.hpp"
#include "pretend/core/objects/i_respawnable.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"
#include "tween/c_tween_scale.hpp"

#include <memory>
#include <string>

namespace Vantor::Pretend {

// Brings its destroyed object back where it started (or at a fixed point), beneath its siblings, shrunk
// to nothing; after the respawn time it bounces back to full size in a third of that time.
class PtdRespawnable final : public PtdComponentBase, public IRespawnable {
public:
    std::string_view TypeName() const override { return "PtdRespawnable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void Reinit() override;

    bool GetHasRespawned() const override { return m_hasRespawned; }
    void SetHasRespawned(bool respawned) override { m_hasRespawned = respawned; }
    bool Respawn(float dt) override;

private:
    bool m_hasRespawned = false;
    float m_respawnTime = 1.5f;
    bool m_hasRespawnPos = false;
    platform::Vector2 m_respawnPos{};
    bool m_hasRespawnTween = false;
    std::string m_respawnTweenId;
    std::unique_ptr<Tween::CTweenScale> m_tween;
    OriginPlacement m_origin;
};

} // namespace Vantor::Pretend
