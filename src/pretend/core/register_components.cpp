#include "pretend/core/register_components.hpp"

#include "platform/scene/component_registry.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/ptd_persister.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend/core/scene/ptd_screen_controller.hpp"
#include "pretend/core/scene/ptd_system.hpp"

namespace Vantor::Pretend {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<PtdPersister>("PtdPersister");
    registry.Register<PtdSystem>("PtdSystem");
    registry.Register<PtdObject>("PtdObject");
    registry.Register<PtdGameController>("PtdGameController");
    registry.Register<PtdScreenController>("PtdScreenController");
}

} // namespace Vantor::Pretend
