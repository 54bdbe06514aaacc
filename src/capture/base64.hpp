#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Vantor::Native {

// Standard Base64 (the "+/" alphabet, padded with '='), as the native photo-library function expects.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

} // namespace Vantor::Native
