/*
 * Declares a function that takes the platform's component registry by reference.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vantor::Pretend {

void RegisterComponents(platform::ComponentRegistry& registry);

} // namespace Vantor::Pretend
