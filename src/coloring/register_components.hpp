#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Mirabeck::Coloring {

// The colouring game's components under their scene-file names.
void RegisterComponents(platform::ComponentRegistry& registry);

} // namespace Mirabeck::Coloring
