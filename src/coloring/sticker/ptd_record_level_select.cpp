/*
 * Makes its one decision during scene setup, from two persisters looked up through the engine.
 */
#include "coloring/sticker/ptd_record_level_select.hpp"

#include "coloring/coloring_persister.hpp"
#include "coloring/sticker/persister_lookup.hpp"
#include "monetization/rate/rate_persister.hpp"

namespace Mirabeck::Coloring {

void PtdRecordLevelSelect::InitActive(Vantor::Core::ISceneStarter& sceneStarter,
                                      Vantor::Pretend::IGameController&) {
    m_persister = FindPersister<ColoringPersister>(sceneStarter);
    m_ratePersister = FindPersister<Vantor::Pretend::RatePersister>(sceneStarter);
    // Without a rate persister nothing can have stopped the prompt, so the level is still
    // recorded; without a colouring persister nothing is.
    if (m_persister != nullptr && (m_ratePersister == nullptr || !m_ratePersister->GetStopRateGame())) {
        m_persister->RecordSelectedLevel();
    }
}

} // namespace Mirabeck::Coloring
