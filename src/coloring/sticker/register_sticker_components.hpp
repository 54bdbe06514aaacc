#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Mirabeck::Coloring {

// Registers the components that bring the colouring game into the sticker scene, and its confetti.
void RegisterStickerComponents(platform::ComponentRegistry& registry);

} // namespace Mirabeck::Coloring
