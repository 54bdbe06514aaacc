#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <vector>

namespace platform {
class Node;
}

namespace Vantor::Pretend {

// Shows or hides a node (its owner's own when the filter names none) on the first matching filter.
class PtdActivator final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdActivator"; }
    void VisitFields(platform::FieldVisitor& v) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Each node it showed or hid is shown or hidden again.
    void OnLoaded() override;

private:
    platform::Node& TargetOf(const VisibilityEv& visibility) const;
    std::string SaveKey(const platform::Node& target) const;

    std::vector<VisibilityEv> m_visibilityEv;
    platform::SaveKey m_shownKey{
        *this, "shown", "<id>:<node>",
        "`1` or `0`: the node a filter of `m_visibilityEv` showed or hid, by its name"};
};

// Flips its owner's node between shown and hidden; a hidden owner still hears events, so it can come back.
class PtdToggleActive final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdToggleActive"; }
    void VisitFields(platform::FieldVisitor& v) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    std::vector<BaseReceiverEv> m_toggleEvs;
};

} // namespace Vantor::Pretend
