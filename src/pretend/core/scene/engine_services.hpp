#pragma once

namespace Vantor::Audio {
class SfxManager;
}
namespace Vantor::Core {
class ISceneStarter;
}

namespace Vantor::Pretend {

class PtdPersister;

// What components fetch from the engine at initialisation; null when the engine lacks it (a scene run
// without sound or without save files).
PtdPersister* FindPtdPersister(const Core::ISceneStarter& sceneStarter);
Audio::SfxManager* FindSfxManager(const Core::ISceneStarter& sceneStarter);

} // namespace Vantor::Pretend
