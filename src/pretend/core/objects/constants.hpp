#pragma once

#include "platform/core/math.hpp"

namespace Vantor::Pretend::Constants {

// The smallest touch area a resizable tap area is given, in UI units: small enough pictures stay easy to hit.
inline constexpr platform::Vector2 TapAreaThreshold{50.0f, 50.0f};

} // namespace Vantor::Pretend::Constants
