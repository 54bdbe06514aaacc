/*
 * Returns a destroyed object to play in steps: InitComponent records its placement, Reinit puts it
 * back at zero scale and starts a scale tween, and Respawn advances that tween by the caller's dt.
 * m_tween links the steps and exists only from Reinit until the tween ends.
 */
#include "pretend/behaviours/pooling/ptd_respawnable.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

void PtdRespawnable::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_respawnTime", m_respawnTime);
    platform::Field(v, "m_hasRespawnPos", m_hasRespawnPos);
    platform::Field(v, "m_respawnPos", m_respawnPos);
    platform::Field(v, "m_hasRespawnTween", m_hasRespawnTween);
    platform::Field(v, "m_respawnTweenId", m_respawnTweenId);
}

void PtdRespawnable::InitComponent(Core::ISceneStarter&, IGameController&) {
    m_origin.Record(*GetOwner());
}

void PtdRespawnable::Reinit() {
    PtdObject& owner = *GetOwner();
    // Restored first, since the fixed position and the zero scale set below must override the
    // recorded placement.
    m_origin.Restore(owner);
    platform::RectTransform& rt = owner.GetRootTransform();
    if (m_hasRespawnPos) {
        RectTransformExtensions::SetPos(rt, m_respawnPos);
    }
    RectTransformExtensions::SetScale(rt, platform::Vector2{0.0f, 0.0f});
    owner.GetNode().SetAsFirstSibling();
    // An object kept destroyed across a visit comes back hidden.
    owner.GetNode().SetActive(true);
    if (m_hasRespawnTween) {
        owner.GetTweener().PlayExistingTween({m_respawnTweenId});
    }
    // With m_respawnTime at 1.5, the bounce takes 0.5 seconds after a wait of 1.5.
    m_tween =
        std::make_unique<Tween::CTweenScale>(owner.GetNode(), platform::Vector2{1.0f, 1.0f},
                                             m_respawnTime / 3.0f, m_respawnTime, Tween::Easing::OutBounce);
    m_tween->Play();
}

// True while the tween still runs; false once it has ended, or when Reinit has not started one.
bool PtdRespawnable::Respawn(float dt) {
    if (!m_tween) {
        return false;
    }
    if (m_tween->UpdateTween(dt)) {
        return true;
    }
    m_tween.reset();
    return false;
}

} // namespace Vantor::Pretend
