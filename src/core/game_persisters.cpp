/*
 * Creates the JSON serializer in OnCreate and passes it to each persister for loading, saving and
 * resetting, so OnCreate has to run before the other methods.
 */
#include "core/game_persisters.hpp"

#include "core/json_data_serializer.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"

namespace Vantor::Serialization {

void GamePersisters::OnCreate() {
    m_serializer = std::make_unique<JsonDataSerializer>(GetRuntime()->GetFiles(), GetRuntime()->GetLog());
}

void GamePersisters::InitSystem() {
    m_persisters = GetNode().GetComponentsInChildren<IPersister<>>(true);
    for (IPersister<>* persister : m_persisters) {
        persister->Init(*m_serializer);
    }
    // A separate pass: a persister may reach another through GetPersister here and find its record
    // already loaded.
    for (IPersister<>* persister : m_persisters) {
        persister->StartPersister(*this);
    }
}

void GamePersisters::SaveAll() {
    for (IPersister<>* persister : m_persisters) {
        persister->Save(*m_serializer);
    }
}

void GamePersisters::ResetPersisters() {
    for (IPersister<>* persister : m_persisters) {
        persister->Reset(*m_serializer);
    }
}

} // namespace Vantor::Serialization
