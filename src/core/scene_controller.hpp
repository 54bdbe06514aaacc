#pragma once

namespace Vantor::Core {

class ISceneStarter;

// A per-scene controller on a node of its scene. Every controller of the scene is initialised before any
// is started.
class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void StartSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void UpdateSceneController(float dt) = 0;
};

} // namespace Vantor::Core
