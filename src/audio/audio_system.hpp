#pragma once

#include "audio/audio_manager.hpp"
#include "core/system.hpp"
#include "platform/core/component.hpp"

#include <vector>

namespace Vantor::Audio {

// The engine's audio: initialises, updates and tells of scene loads every audio manager on its node and
// below it, in hierarchy order.
class AudioSystem final : public platform::Component, public Core::ISystem {
public:
    std::string_view TypeName() const override { return "AudioSystem"; }

    void InitSystem() override;
    void StartSystem(Core::VantorEngine& gameEngine) override { (void)gameEngine; }
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // The first manager that is a T, or null.
    template <class T> T* GetManager() const {
        for (IAudioManager* manager : m_audioManagers) {
            if (auto* typed = dynamic_cast<T*>(manager)) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    std::vector<IAudioManager*> m_audioManagers;
};

} // namespace Vantor::Audio
