#pragma once

#include "platform/core/math.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::ColorExt {

// [r, g, b, a], the tween value of a colour.
std::vector<float> ToFloats(platform::Color col);
// The 8-bit channels r, g, b, a as upper-case hexadecimal pairs, "FF0080FF".
std::string ColorToHex(platform::Color color);
// "RRGGBB" or "RRGGBBAA" after removing every "0x" and "#"; alpha 1 without its pair. Empty when fewer than
// six hexadecimal digits are left or a pair is not hexadecimal.
std::optional<platform::Color> HexToColor(std::string_view hex);
// The colour of hex with its alpha replaced, written back as ColorToHex does.
std::optional<std::string> ColorWithNewAlpha(std::string_view hex, float alpha);

} // namespace Vantor::ColorExt
