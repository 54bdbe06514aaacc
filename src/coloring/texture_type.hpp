#pragma once

namespace Mirabeck::Coloring {

// The fill style chosen by the player: plain colour, a translucent pencil look, or a glitter look.
enum class TextureType { Solid = 0, Pencil = 1, Glitter = 2 };

} // namespace Mirabeck::Coloring
