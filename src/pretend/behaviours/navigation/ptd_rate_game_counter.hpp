#pragma once

#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string_view>
#include <vector>

namespace RateGameSystem {
class RateGameManager;
}

namespace Vantor::Pretend {

// Counts scene events towards the rate prompt and reports once the count has reached its threshold.
class PtdRateGameCounter final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdRateGameCounter"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    std::vector<BaseReceiverEv> m_onAddCount;
    BaseSenderEv m_onExceedMaxEv;
    RateGameSystem::RateGameManager* m_system = nullptr;
};

} // namespace Vantor::Pretend
