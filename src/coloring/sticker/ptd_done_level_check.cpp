/*
 * Runs once as the scene is set up: it asks the persister for a flag and, while that is still
 * unset, sets it and broadcasts the event.
 */
#include "coloring/sticker/ptd_done_level_check.hpp"

#include "coloring/coloring_persister.hpp"
#include "coloring/sticker/persister_lookup.hpp"
#include "platform/core/fields.hpp"

namespace Mirabeck::Coloring {

void PtdDoneLevelCheck::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_isOnFirstTime", m_isOnFirstTime);
}

void PtdDoneLevelCheck::InitActive(Vantor::Core::ISceneStarter& sceneStarter,
                                   Vantor::Pretend::IGameController&) {
    m_persister = FindPersister<ColoringPersister>(sceneStarter);
    // A true flag means the event has had its turn, so nothing is sent.
    if (m_persister == nullptr || m_persister->GetIsFirstTime()) {
        return;
    }
    m_persister->SetIsFirstTime();
    BroadcastEvent(m_isOnFirstTime);
}

} // namespace Mirabeck::Coloring
