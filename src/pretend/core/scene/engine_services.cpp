/*
 * Looks up services for components by walking from the scene starter to the engine, from there to
 * a system, and from the system to the wanted persister or manager. Each step is checked for null
 * before the next, so a gap in the chain yields null and callers must test the result.
 */
#include "pretend/core/scene/engine_services.hpp"

#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "core/game_persisters.hpp"
#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"
#include "pretend/core/save/ptd_persister.hpp"

namespace Vantor::Pretend {

PtdPersister* FindPtdPersister(const Core::ISceneStarter& sceneStarter) {
    const Core::VantorEngine* engine = sceneStarter.GetEngine();
    auto* persisters = engine != nullptr ? engine->GetSystem<Serialization::GamePersisters>() : nullptr;
    return persisters != nullptr ? persisters->GetPersister<PtdPersister>() : nullptr;
}

Audio::SfxManager* FindSfxManager(const Core::ISceneStarter& sceneStarter) {
    const Core::VantorEngine* engine = sceneStarter.GetEngine();
    const auto* audio = engine != nullptr ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    return audio != nullptr ? audio->GetManager<Audio::SfxManager>() : nullptr;
}

} // namespace Vantor::Pretend
