#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

// Counts by the deltas of its filters, without bounds, and reports reaching the maximum (every time the
// count is at or above it), reaching zero, and each new count as the count template's id followed by it.
class PtdCounter final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdCounter"; }
    void VisitFields(platform::FieldVisitor& v) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The saved count, without reports.
    void OnLoaded() override;

private:
    void Count(const CounterDeltaEv& deltaEv);

    std::vector<CounterDeltaEv> m_deltaEvs;
    bool m_hasCountEv = false;
    BaseSenderEv m_onCountedEv;
    std::vector<CounterMaxEv> m_maxEvs;
    bool m_hasMaxEv = false;
    int m_maxCounter = 0;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasReachZeroEv = false;
    BaseSenderEv m_onReachZeroEv;

    int m_cur = 0;
    platform::SaveKey m_saveKey{*this, "count", "<id>", "the count"};
};

} // namespace Vantor::Pretend
