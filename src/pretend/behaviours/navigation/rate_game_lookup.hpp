#pragma once

namespace Vantor::Core {
class ISceneStarter;
}
namespace RateGameSystem {
class RateGameManager;
}

namespace Vantor::Pretend {

// The engine's rate prompt system, or null when the engine has none.
RateGameSystem::RateGameManager* FindRateGameManager(const Core::ISceneStarter& sceneStarter);

} // namespace Vantor::Pretend
