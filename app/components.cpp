#include "app/components.hpp"

#include "platform/component_registry.hpp"

namespace app {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    (void)registry;
}

} // namespace app
