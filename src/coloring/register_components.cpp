#include "coloring/register_components.hpp"

#include "coloring/coloring_persister.hpp"
#include "platform/scene/component_registry.hpp"

namespace Mirabeck::Coloring {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<ColoringPersister>("ColoringPersister");
}

} // namespace Mirabeck::Coloring
