#pragma once

namespace Vantor::Core {

class VantorEngine;

// A long-lived service on its own node under the engine node. The engine initialises every system before it
// starts any, so lookups of other systems belong in StartSystem.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void InitSystem() = 0;
    virtual void StartSystem(VantorEngine& gameEngine) = 0;
    virtual void UpdateSystem(float dt) = 0;
    // After each scene load, with the loaded scene's build index.
    virtual void OnChangeScene(int index) = 0;
};

} // namespace Vantor::Core
