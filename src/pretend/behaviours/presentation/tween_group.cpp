/*
 * Starts several tweens of the owner with one PlayExistingTween call, whose callback broadcasts
 * the done event.
 */
#include "pretend/behaviours/presentation/tween_group.hpp"

#include "pretend/core/objects/ptd_component_active.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

void PlayTweenGroup(PtdComponentActive& comp, std::span<const std::string> names,
                    const BaseSenderEv& doneEv) {
    if (names.empty()) {
        return;
    }
    // The callback holds plain pointers, not copies, so component and event must both still exist
    // when it runs.
    PtdComponentActive* sender = &comp;
    const BaseSenderEv* report = &doneEv;
    comp.GetOwner()->GetTweener().PlayExistingTween(names,
                                                    [sender, report] { sender->BroadcastEvent(*report); });
}

} // namespace Vantor::Pretend
