#pragma once

#include "effects.hpp"

#include <vector>

namespace synth {

// The two music loops; each is a whole number of bars whose notes ring on across the loop point,
// so the last sample flows into the first.
std::vector<Clip> MakeMusic();

} // namespace synth
