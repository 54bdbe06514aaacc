#pragma once

#include "core/game_persisters.hpp"
#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"

namespace Mirabeck::Coloring {

// The engine's persister of type T for a scene being set up, or null when there is none.
template <class T> T* FindPersister(const Vantor::Core::ISceneStarter& sceneStarter) {
    Vantor::Core::VantorEngine* engine = sceneStarter.GetEngine();
    auto* persisters =
        engine != nullptr ? engine->GetSystem<Vantor::Serialization::GamePersisters>() : nullptr;
    return persisters != nullptr ? persisters->GetPersister<T>() : nullptr;
}

} // namespace Mirabeck::Coloring
