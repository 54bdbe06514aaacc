/*
 * Runs a list of tween commands for each matching event. PlayTween handles stops one by one while
 * it gathers the idle tweens, then starts those together as a group.
 */
#include "pretend/behaviours/presentation/ptd_visual.hpp"

#include "pretend/behaviours/presentation/tween_group.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

void PtdVisual::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_visualEvs", m_visualEvs);
}

bool PtdVisual::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const VisualEv* visualEv = FirstMatch(m_visualEvs, ev, scope);
    if (visualEv == nullptr) {
        return false;
    }
    PlayTween(*visualEv);
    return true;
}

void PtdVisual::PlayTween(const VisualEv& ev) {
    Tween::CTweenChainer& tweener = GetOwner()->GetTweener();
    std::vector<std::string> names;
    for (const TweenableData& entry : ev.m_data) {
        // An entry without a tween id is ignored and reports nothing.
        if (entry.m_tweenId.empty()) {
            continue;
        }
        if (entry.m_shouldStop) {
            tweener.StopTween(entry.m_tweenId);
            // Sent once for each stop entry, and again when the group finishes: one stop and two
            // idle tweens give two reports, the first at once.
            BroadcastEvent(ev.m_onDoneTweenEv);
        } else if (!tweener.IsTweenPlaying(entry.m_tweenId)) {
            names.push_back(entry.m_tweenId);
        }
    }
    PlayTweenGroup(*this, names, ev.m_onDoneTweenEv);
}

} // namespace Vantor::Pretend
