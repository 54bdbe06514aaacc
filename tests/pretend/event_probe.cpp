/*
 * Records which events reach a probe and plays out the reactions a test has set up. A match writes
 * a "got" line, then destroys a node or asks for a scene if told to, sends the answers and writes
 * "done". Lines caused by the answers therefore stand between the two.
 */
#include "event_probe.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/i_game_controller.hpp"

#include <array>

namespace Vantor::Pretend::Testing {

// One journal shared by all probes, kept until someone clears it, as DropScene::Load does.
std::vector<std::string>& ProbeJournal() {
    static std::vector<std::string> journal;
    return journal;
}

void EventProbe::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_label", m_label);
    platform::Field(v, "m_listenEvs", m_listenEvs);
    platform::Field(v, "m_answers", m_answers);
}

bool EventProbe::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The first matching filter ends the search, so an event is noted once even if several match.
    for (const BaseReceiverEv& filter : m_listenEvs) {
        if (filter.Matches(ev, scope)) {
            // Indexed by the scope's numeric value, so the names must keep the enum's order.
            static constexpr std::array<const char*, 3> scopes{"Internal", "Global", "Sibling"};
            ProbeJournal().push_back(m_label + " got " + ev.m_eventId + " " +
                                     scopes[static_cast<int>(scope)]);
            if (m_destroys != nullptr) {
                m_destroys->Destroy();
            }
            if (!m_leavesFor.empty()) {
                GetOwner()->GetGameController()->ToScene(m_leavesFor);
            }
            for (const BaseSenderEv& answer : m_answers) {
                BroadcastEvent(answer);
            }
            ProbeJournal().push_back(m_label + " done " + ev.m_eventId);
            return true;
        }
    }
    return false;
}

void EventProbe::UpdateComponent(float dt) {
    (void)dt;
    ++m_updates;
}

} // namespace Vantor::Pretend::Testing
