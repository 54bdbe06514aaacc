/*
 * Hands PtdScreenCapture, a class of the Pretend namespace, to the registry from the Native one.
 */
#include "capture/register_components.hpp"

#include "capture/ptd_screen_capture.hpp"
#include "platform/scene/component_registry.hpp"

namespace Vantor::Native {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<Pretend::PtdScreenCapture>();
}

} // namespace Vantor::Native
