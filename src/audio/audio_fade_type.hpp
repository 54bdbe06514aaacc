#pragma once

#include "platform/core/fields.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vantor::Audio {

enum class AudioFadeType : std::int32_t {
    IN = 0,   // rises towards the sound's maximum volume
    OUT = 1,  // falls towards silence, then the fade-out callback runs
    NONE = 2, // no fade in progress
};

} // namespace Vantor::Audio

template <> struct platform::EnumNames<Vantor::Audio::AudioFadeType> {
    static constexpr std::array<std::string_view, 3> names{"IN", "OUT", "NONE"};
};
