#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vantor::Core {

// The engine, the scene starter and the persistence system, under their scene-file names.
void RegisterComponents(platform::ComponentRegistry& registry);

} // namespace Vantor::Core
