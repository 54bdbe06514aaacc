#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vantor::Audio {

// The audio system, its two managers and the pooled sound, under their scene-file names.
void RegisterComponents(platform::ComponentRegistry& registry);

} // namespace Vantor::Audio
