#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vantor::Tween {

// The tween components and the chainer component, under the names scene files use.
void RegisterComponents(platform::ComponentRegistry& registry);

} // namespace Vantor::Tween
