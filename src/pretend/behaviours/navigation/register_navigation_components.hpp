#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vantor::Pretend {

// Registers the scene-leaving, link and rate-prompt behaviours for scene files.
void RegisterNavigationComponents(platform::ComponentRegistry& registry);

} // namespace Vantor::Pretend
