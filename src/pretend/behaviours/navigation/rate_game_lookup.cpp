/*
 * Fetches the rate manager from the scene starter's engine, checking the engine for null first so
 * that callers need only test the one returned pointer.
 */
#include "pretend/behaviours/navigation/rate_game_lookup.hpp"

#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/rate/rate_game_manager.hpp"

namespace Vantor::Pretend {

RateGameSystem::RateGameManager* FindRateGameManager(const Core::ISceneStarter& sceneStarter) {
    Core::VantorEngine* engine = sceneStarter.GetEngine();
    return engine != nullptr ? engine->GetSystem<RateGameSystem::RateGameManager>() : nullptr;
}

} // namespace Vantor::Pretend
