#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace Vantor::Pretend {

// Plays or stops named tweens of its owner on the first matching filter: each stopped entry reports done
// at once, the idle ones play as one group that reports done when all have finished. A tween already
// playing is left alone.
class PtdVisual final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdVisual"; }
    void VisitFields(platform::FieldVisitor& v) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void PlayTween(const VisualEv& ev);

private:
    std::vector<VisualEv> m_visualEvs;
};

} // namespace Vantor::Pretend
