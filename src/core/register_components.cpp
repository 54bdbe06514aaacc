/*
 * Ties each name to the component type created for it; a changed string no longer matches scenes
 * that use the old name.
 */
#include "core/register_components.hpp"

#include "core/game_persisters.hpp"
#include "core/scene_starter.hpp"
#include "core/vantor_engine.hpp"
#include "platform/scene/component_registry.hpp"

namespace Vantor::Core {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<VantorEngine>("VantorEngine");
    registry.Register<SceneStarter>("SceneStarter");
    registry.Register<Serialization::GamePersisters>("GamePersisters");
}

} // namespace Vantor::Core
