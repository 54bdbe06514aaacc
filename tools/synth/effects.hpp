#pragma once

#include "wave.hpp"

#include <string>
#include <vector>

namespace synth {

struct Clip {
    std::string name;
    Samples samples;
};

// The short, soft interface sounds, by clip name.
std::vector<Clip> MakeEffects();

} // namespace synth
