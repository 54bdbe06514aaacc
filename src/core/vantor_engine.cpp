#include "core/vantor_engine.hpp"

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"

namespace Vantor::Core {

VantorEngine* VantorEngine::s_instance = nullptr;

VantorEngine::~VantorEngine() {
    // A runtime that is being torn down delivers no OnDestroy; the instance must not outlive the engine.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void VantorEngine::VisitFields(platform::FieldVisitor& visitor) {
    platform::Field(visitor, "m_systemTemplates", m_systemTemplates);
}

void VantorEngine::OnCreate() {
    if (s_instance != nullptr) {
        GetNode().Destroy();
        return;
    }
    s_instance = this;
    CreateSystems();
    m_sceneLoadedListener = GetRuntime()->AddSceneLoadedListener([this](int buildIndex) {
        KeepAlive();
        for (ISystem* system : m_systems) {
            system->OnChangeScene(buildIndex);
        }
    });
}

void VantorEngine::OnStart() {
    KeepAlive();
}

void VantorEngine::KeepAlive() {
    // Moving the node out of its scene while the scene's creation pass walks that scene would make the
    // walk skip the next node; so the move waits for the scene-loaded notification that follows the pass,
    // or for the first frame of an engine made outside a scene load.
    if (s_instance == this) {
        GetRuntime()->KeepAlive(GetNode().GetRoot());
    }
}

void VantorEngine::CreateSystems() {
    platform::Runtime& runtime = *GetRuntime();
    platform::Log& log = runtime.GetLog();
    log.Info("I am being called...");
    for (const platform::Template& systemTemplate : m_systemTemplates) {
        platform::Result<platform::Node*> made = runtime.Instantiate(systemTemplate, &GetNode());
        if (!made) {
            log.Error("system template " + systemTemplate.name +
                      " could not be made: " + made.ErrorMessage());
            continue;
        }
        platform::Node& node = *made.Value();
        node.SetParent(&GetNode(), false);
        log.Info("Created system " + node.GetName());
        log.Info("Trying to start the things...");
        ISystem* system = node.GetComponent<ISystem>();
        if (system == nullptr) {
            log.Error("system template " + systemTemplate.name + " carries no system");
            continue;
        }
        system->InitSystem();
        m_systems.push_back(system);
    }
    for (ISystem* system : m_systems) {
        system->StartSystem(*this);
    }
}

void VantorEngine::OnUpdate(float dt) {
    for (ISystem* system : m_systems) {
        system->UpdateSystem(dt);
    }
}

void VantorEngine::OnDisable() {
    GetRuntime()->GetLog().Info("This disabled...");
}

void VantorEngine::OnDestroy() {
    if (s_instance != this) {
        return;
    }
    s_instance = nullptr;
    GetRuntime()->RemoveSceneLoadedListener(m_sceneLoadedListener);
}

} // namespace Vantor::Core
