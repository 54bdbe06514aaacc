#pragma once

#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string_view>
#include <vector>

namespace RateGameSystem {
class RateGameManager;
}

namespace Vantor::Pretend {

// Asks for the rate prompt when an event says so; with the counter check it opens only once the count
// has reached the threshold.
class PtdShowRateGame final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdShowRateGame"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    std::vector<BaseReceiverEv> m_shouldShowRateGame;
    bool m_isCheckCounter = false;
    RateGameSystem::RateGameManager* m_system = nullptr;
};

} // namespace Vantor::Pretend
