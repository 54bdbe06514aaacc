/*
 * Hands the audio component classes to the caller's registry by type argument alone, so the full
 * header of each class is included here.
 */
#include "audio/register_components.hpp"

#include "audio/audio_system.hpp"
#include "audio/bgm_manager.hpp"
#include "audio/c_sound.hpp"
#include "audio/sfx_manager.hpp"
#include "platform/scene/component_registry.hpp"

namespace Vantor::Audio {

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<AudioSystem>();
    registry.Register<SfxManager>();
    registry.Register<BgmManager>();
    registry.Register<CSound>();
}

} // namespace Vantor::Audio
