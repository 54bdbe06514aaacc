#pragma once

#include "pretend/core/events/base_sender_ev.hpp"

#include <span>
#include <string>

namespace Vantor::Pretend {

class PtdComponentActive;

// Plays the named tweens of the component's owner as one group; once the whole group has finished, the
// component sends doneEv, which must live as long as the component (a configured field). With no idle
// tween among the names nothing starts and nothing is reported.
void PlayTweenGroup(PtdComponentActive& comp, std::span<const std::string> names, const BaseSenderEv& doneEv);

} // namespace Vantor::Pretend
