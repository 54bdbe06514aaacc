/*
 * Runs the controllers of one scene from a list of nodes filled in through the field visitor.
 * OnStart fetches the engine, turns the nodes into a controller list and makes two passes over it;
 * OnUpdate then walks the same list with the frame time. The controllers are held as plain
 * pointers and are not owned here.
 */
#include "core/scene_starter.hpp"

#include "core/vantor_engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"

#include <algorithm>

namespace Vantor::Core {

void SceneStarter::VisitFields(platform::FieldVisitor& visitor) {
    platform::Field(visitor, "m_sceneControllerObjs", m_sceneControllerObjs);
}

void SceneStarter::OnStart() {
    // Fetched before the controllers run, since they are handed this object and may ask it for the
    // engine.
    m_engine = VantorEngine::GetInstance();
    CollectControllers();
    for (ISceneController* controller : m_controllers) {
        controller->InitSceneController(*this);
    }
    for (ISceneController* controller : m_controllers) {
        controller->StartSceneController(*this);
    }
}

namespace {
// An inert controller has logged what it lacks; the scene plays without it.
bool HoldsInertController(const platform::Node& node) {
    const auto& components = node.GetComponents();
    return std::any_of(components.begin(), components.end(),
                       [](const std::unique_ptr<platform::Component>& c) {
                           return c->IsInert() && dynamic_cast<const ISceneController*>(c.get()) != nullptr;
                       });
}
} // namespace

void SceneStarter::CollectControllers() {
    for (platform::Node* node : m_sceneControllerObjs) {
        ISceneController* controller = node != nullptr ? node->GetComponent<ISceneController>() : nullptr;
        // Only a null entry or a node with no controller at all goes on to the error below.
        if (controller == nullptr && node != nullptr && HoldsInertController(*node)) {
            continue;
        }
        if (controller == nullptr) {
            const std::string name = node != nullptr ? node->GetPath() : std::string("(none)");
            GetRuntime()->GetLog().Error("scene controller objects " + name + " is not a scene controller");
        } else if (std::find(m_controllers.begin(), m_controllers.end(), controller) == m_controllers.end()) {
            // For nodes A, B, A the third entry finds A's controller already present, so it is
            // updated once per frame, not twice.
            m_controllers.push_back(controller);
        }
    }
}

void SceneStarter::OnUpdate(float dt) {
    for (ISceneController* controller : m_controllers) {
        controller->UpdateSceneController(dt);
    }
}

} // namespace Vantor::Core
