#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Mirabeck::Coloring {

// The colouring scene's components under their scene-file names.
void RegisterGameComponents(platform::ComponentRegistry& registry);

} // namespace Mirabeck::Coloring
