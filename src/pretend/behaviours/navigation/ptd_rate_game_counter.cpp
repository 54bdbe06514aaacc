/*
 * Passes matching events on to the rate manager's counter and broadcasts an event when the manager
 * says the threshold is met.
 */
#include "pretend/behaviours/navigation/ptd_rate_game_counter.hpp"

#include "monetization/rate/rate_game_manager.hpp"
#include "pretend/behaviours/navigation/rate_game_lookup.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdRateGameCounter::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_onAddCount", m_onAddCount);
    platform::Field(v, "m_onExceedMaxEv", m_onExceedMaxEv);
}

void PtdRateGameCounter::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_system = FindRateGameManager(sceneStarter);
}

bool PtdRateGameCounter::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // An event that matches several filters is still counted once.
    if (std::none_of(m_onAddCount.begin(), m_onAddCount.end(),
                     [&](const BaseReceiverEv& r) { return r.Matches(ev, scope); })) {
        return false;
    }
    if (m_system != nullptr) {
        m_system->AddCount();
        // Asked after adding, so the event that reaches the threshold triggers the report itself.
        // Later events report again for as long as this holds.
        if (m_system->IsExceedCounter()) {
            BroadcastEvent(m_onExceedMaxEv);
        }
    }
    return true;
}

} // namespace Vantor::Pretend
