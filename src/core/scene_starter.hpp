#pragma once

#include "core/scene_starter_interface.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <vector>

namespace platform {
class Node;
}

namespace Vantor::Core {

// Drives a scene's controllers: when the scene starts it collects the controller of each listed node
// (once, however often the node is listed), initialises them all, then starts them all; every frame it
// updates them in that order.
class SceneStarter final : public platform::Component, public ISceneStarter {
public:
    std::string_view TypeName() const override { return "SceneStarter"; }
    void VisitFields(platform::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnUpdate(float dt) override;

    VantorEngine* GetEngine() const override { return m_engine; }
    std::span<ISceneController* const> GetControllers() const override { return m_controllers; }

private:
    void CollectControllers();

    VantorEngine* m_engine = nullptr;
    std::vector<platform::Node*> m_sceneControllerObjs;
    std::vector<ISceneController*> m_controllers;
};

} // namespace Vantor::Core
