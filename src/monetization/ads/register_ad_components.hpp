#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vantor::Monetization {

// The banner behaviours under their scene-file names.
void RegisterAdComponents(platform::ComponentRegistry& registry);

} // namespace Vantor::Monetization
