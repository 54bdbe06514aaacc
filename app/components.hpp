#pragma once

namespace platform {
class ComponentRegistry;
}

namespace app {

// Registers every component type that the shipped scenes may name.
void RegisterGameComponents(platform::ComponentRegistry& registry);

} // namespace app
