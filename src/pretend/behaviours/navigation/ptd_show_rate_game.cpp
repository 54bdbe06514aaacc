/*
 * Asks the rate manager to show its prompt when an event matches one of the filters, passing on
 * whether the counter has to be checked. InitActive looks the manager up once.
 */
#include "pretend/behaviours/navigation/ptd_show_rate_game.hpp"

#include "monetization/rate/rate_game_manager.hpp"
#include "pretend/behaviours/navigation/rate_game_lookup.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdShowRateGame::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_shouldShowRateGame", m_shouldShowRateGame);
    platform::Field(v, "m_isCheckCounter", m_isCheckCounter);
}

void PtdShowRateGame::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_system = FindRateGameManager(sceneStarter);
}

bool PtdShowRateGame::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (std::none_of(m_shouldShowRateGame.begin(), m_shouldShowRateGame.end(),
                     [&](const BaseReceiverEv& r) { return r.Matches(ev, scope); })) {
        return false;
    }
    // Without a manager nothing is shown, yet the matching event still counts as handled.
    if (m_system != nullptr) {
        m_system->Show(m_isCheckCounter);
    }
    return true;
}

} // namespace Vantor::Pretend
