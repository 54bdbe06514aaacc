#pragma once

#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {

// What the probes saw, in order: "<label> got <event id> <scope>" when a filter matched, then
// "<label> done <event id>" once its answers were delivered.
std::vector<std::string>& ProbeJournal();

// A pretend component for tests: reacts to its filters by writing the journal and sending its answers,
// and counts its updates.
class EventProbe : public PtdComponentActive, public IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "EventProbe"; }
    void VisitFields(platform::FieldVisitor& v) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    std::string m_label;
    std::vector<BaseReceiverEv> m_listenEvs;
    std::vector<BaseSenderEv> m_answers;
    // Destroyed when a filter matches, before the answers go out.
    platform::Node* m_destroys = nullptr;
    // The scene asked for when a filter matches, before the answers go out.
    std::string m_leavesFor;
    int m_updates = 0;
};

} // namespace Vantor::Pretend::Testing
