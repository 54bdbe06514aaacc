#include "pretend/core/register_components.hpp"

#include "platform/scene/component_registry.hpp"
#include "pretend/core/ptd_persister.hpp"
#include "pretend/core/ptd_system.hpp"

namespace Vantor::Pretend {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<PtdPersister>("PtdPersister");
    registry.Register<PtdSystem>("PtdSystem");
}

} // namespace Vantor::Pretend
