#pragma once

namespace Vantor::Audio {

// A manager the audio system initialises once and then drives every frame and on every scene load.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void InitAudioManager() = 0;
    // With the loaded scene's build index.
    virtual void OnChangeScene(int idx) = 0;
    virtual void UpdateAudio(float dt) = 0;
};

} // namespace Vantor::Audio
