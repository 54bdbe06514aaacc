#pragma once

#include "core/messenger.hpp"
#include "core/system.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <vector>

namespace Vantor::Core {

// The one engine of a run, on a node that survives scene loads. On creation it builds its systems from
// their templates (each initialised right after its creation), starts them all, and from then on updates
// them every frame and tells them of every scene load. An engine created while another lives removes itself.
class VantorEngine final : public platform::Component {
public:
    ~VantorEngine() override;

    std::string_view TypeName() const override { return "VantorEngine"; }
    void VisitFields(platform::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

    // The live engine, null until the first one is created.
    static VantorEngine* GetInstance() { return s_instance; }

    // The first system, in creation order, that is a T; null when none is. For set-up, not every frame.
    template <class T> T* GetSystem() const {
        for (ISystem* system : m_systems) {
            if (auto* typed = dynamic_cast<T*>(system)) {
                return typed;
            }
        }
        return nullptr;
    }

    void AddGlobalObserver(Generic::IObserver<>& observer) { m_globalMessenger.AddObserver(observer); }
    void RemoveGlobalObserver(Generic::IObserver<>& observer) { m_globalMessenger.RemoveObserver(observer); }
    template <class T> void BroadcastGlobalEvent(const T& ev) { m_globalMessenger.BroadcastMessage(ev); }

private:
    void CreateSystems();
    void KeepAlive();

    static VantorEngine* s_instance;

    std::vector<platform::Template> m_systemTemplates;
    std::vector<ISystem*> m_systems;
    Generic::CMessenger m_globalMessenger;
    platform::ListenerId m_sceneLoadedListener = 0;
};

} // namespace Vantor::Core
