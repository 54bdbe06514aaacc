#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Mirabeck::Coloring {

// The menu, the level select and the colouring system.
void RegisterMenuComponents(platform::ComponentRegistry& registry);

} // namespace Mirabeck::Coloring
