/*
 * Brings a destroyed object back over several updates. Once it is not in action, the first update
 * sets the respawned flag and reinitialises its components; later ones call Respawn until it
 * returns false, and then the game controller is told.
 */
#include "pretend/core/controllers/ptd_destruction_controller.hpp"

#include "pretend/core/objects/i_respawnable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/i_game_controller.hpp"

namespace Vantor::Pretend {

void PtdDestructionController::RetainComponent(IComponent& comp) {
    if (auto* respawnable = dynamic_cast<IRespawnable*>(&comp)) {
        m_destroyables.Add(respawnable);
    }
}

void PtdDestructionController::ForgetComponent(IComponent& comp) {
    m_destroyables.Forget(comp);
}

void PtdDestructionController::UpdateController(float dt) {
    m_destroyables.ForEach([this, dt](IRespawnable& respawnable) {
        auto& comp = dynamic_cast<IComponent&>(respawnable);
        PtdObject& owner = *comp.GetOwner();
        if (owner.GetIsInAction() || !owner.GetIsDestroyed()) {
            return;
        }
        if (!respawnable.GetHasRespawned()) {
            respawnable.SetHasRespawned(true);
            for (IComponent* each : owner.GetComponentSystem().Components()) {
                each->Reinit();
            }
            return;
        }
        // True means still running: if Respawn returns true twice and then false, the object is
        // back on the fourth update, counting the one that reinitialised it.
        if (respawnable.Respawn(dt)) {
            return;
        }
        // Both flags are reset before the report, so code it reaches finds the object no longer
        // destroyed, and the next destruction starts again with Reinit.
        respawnable.SetHasRespawned(false);
        owner.SetIsDestroyed(false);
        m_gameController.OnComponentProcessed(*this, comp);
    });
}

} // namespace Vantor::Pretend
