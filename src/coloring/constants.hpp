#pragma once

#include <string_view>

namespace Mirabeck::Coloring::Constants {

inline constexpr std::string_view FilenameDataGame = "coloring.txt";
// Debug markers of the colouring canvas.
inline constexpr bool IsDebugMode = false;

} // namespace Mirabeck::Coloring::Constants
