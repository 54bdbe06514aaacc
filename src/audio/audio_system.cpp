/*
 * Collects the audio managers once in InitSystem and forwards each later call to them in list
 * order; until then the list is empty and those calls do nothing.
 */
#include "audio/audio_system.hpp"

#include "platform/core/node.hpp"

namespace Vantor::Audio {

void AudioSystem::InitSystem() {
    // A manager added after this is not driven until InitSystem runs again.
    m_audioManagers = GetNode().GetComponentsInChildren<IAudioManager>(true);
    for (IAudioManager* manager : m_audioManagers) {
        manager->InitAudioManager();
    }
}

void AudioSystem::UpdateSystem(float dt) {
    for (IAudioManager* manager : m_audioManagers) {
        manager->UpdateAudio(dt);
    }
}

void AudioSystem::OnChangeScene(int index) {
    for (IAudioManager* manager : m_audioManagers) {
        manager->OnChangeScene(index);
    }
}

} // namespace Vantor::Audio
