#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vantor::Native {

// Registers the screen capture component for scene files.
void RegisterComponents(platform::ComponentRegistry& registry);

} // namespace Vantor::Native
