/*
 * Registers ColoringPersister and UnsavedSign with the caller's registry; the menu and
 * level-select types go in through RegisterMenuComponents.
 */
#include "coloring/register_components.hpp"

#include "coloring/coloring_persister.hpp"
#include "coloring/unsaved_sign.hpp"
#include "platform/scene/component_registry.hpp"

namespace Mirabeck::Coloring {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<ColoringPersister>();
    registry.Register<UnsavedSign>();
}

} // namespace Mirabeck::Coloring
