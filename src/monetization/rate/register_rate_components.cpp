/*
 * Makes three component types known to the caller's registry; the name each type's TypeName
 * returns is the one scene files use for it.
 */
#include "monetization/rate/register_rate_components.hpp"

#include "monetization/gate/grown_up_gate.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "monetization/rate/rate_persister.hpp"
#include "platform/scene/component_registry.hpp"

namespace RateGameSystem {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<RateGameManager>();
    registry.Register<Vantor::Pretend::RatePersister>();
    registry.Register<Vantor::Monetization::GrownUpGate>();
}

} // namespace RateGameSystem
