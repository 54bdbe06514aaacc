#pragma once

#include "platform/core/component.hpp"
#include "platform/core/save_key.hpp"
#include "pretend/core/objects/i_component.hpp"

#include <string>

namespace Vantor::Pretend {

// The base of every pretend component: its id, its owner and empty lifecycle steps.
class PtdComponentBase : public platform::Component, public IComponent {
public:
    const std::string& GetComponentId() const override { return m_componentId; }
    void SetComponentId(std::string id) override { m_componentId = std::move(id); }
    PtdObject* GetOwner() const override { return m_owner; }
    void SetOwner(PtdObject* owner) override { m_owner = owner; }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override {
        (void)sceneStarter;
        (void)gameController;
    }
    void OnAwakeGame() override {}
    void OnStartGame() override {}
    void Reinit() override {}
    void OnLoaded() override {}
    bool IsLeaving() const override;
    // The key this component writes under a declaration of its own, in its owner's record.
    std::string KeyOf(const platform::SaveKey& key) const {
        return std::string(key.GetName()) + m_componentId;
    }

    // Every holder forgets the component, in the step that frees it.
    void OnDestroy() override;

private:
    std::string m_componentId;
    PtdObject* m_owner = nullptr;
};

} // namespace Vantor::Pretend
