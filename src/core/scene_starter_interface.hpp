#pragma once

#include "core/scene_controller.hpp"

#include <span>

namespace Vantor::Core {

class VantorEngine;

// What a scene controller sees of the scene it runs in.
class ISceneStarter {
public:
    virtual ~ISceneStarter() = default;
    // The engine the scene runs under.
    virtual VantorEngine* GetEngine() const = 0;
    // The scene's controllers, without duplicates, in order of first listing.
    virtual std::span<ISceneController* const> GetControllers() const = 0;

    // The first controller that is a T, or null. A linear scan: for set-up, not for every frame.
    template <class T> T* GetController() const {
        for (ISceneController* controller : GetControllers()) {
            if (auto* typed = dynamic_cast<T*>(controller)) {
                return typed;
            }
        }
        return nullptr;
    }
};

} // namespace Vantor::Core
