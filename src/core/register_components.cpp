/*
 * Enters three core component types in the registry passed in, by type alone; the function keeps
 * no state of its own.
 */
#include "core/register_components.hpp"

#include "core/game_persisters.hpp"
#include "core/scene_starter.hpp"
#include "core/vantor_engine.hpp"
#include "platform/scene/component_registry.hpp"

namespace Vantor::Core {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<VantorEngine>();
    registry.Register<SceneStarter>();
    registry.Register<Serialization::GamePersisters>();
}

} // namespace Vantor::Core
