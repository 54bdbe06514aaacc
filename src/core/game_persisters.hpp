#pragma once

#include "core/data_serializer.hpp"
#include "core/persister.hpp"
#include "core/system.hpp"
#include "platform/core/component.hpp"

#include <memory>
#include <vector>

namespace Vantor::Serialization {

// The persistence system: owns every persister on its node and below it (inactive ones included) and the
// JSON serializer. Records are loaded once when the engine initialises its systems and written by SaveAll.
class GamePersisters final : public platform::Component, public Core::ISystem {
public:
    std::string_view TypeName() const override { return "GamePersisters"; }
    void OnCreate() override;

    void InitSystem() override;
    void StartSystem(Core::VantorEngine& gameEngine) override { (void)gameEngine; }
    void UpdateSystem(float dt) override { (void)dt; }
    void OnChangeScene(int index) override { (void)index; }

    // The first persister that is a T, or null.
    template <class T> T* GetPersister() const {
        for (IPersister<>* persister : m_persisters) {
            if (auto* typed = dynamic_cast<T*>(persister)) {
                return typed;
            }
        }
        return nullptr;
    }
    // Writes every record, changed or not.
    void SaveAll();
    void ResetPersisters();
    IDataSerializer& GetSerializer() { return *m_serializer; }

private:
    std::vector<IPersister<>*> m_persisters;
    std::unique_ptr<IDataSerializer> m_serializer;
};

} // namespace Vantor::Serialization
