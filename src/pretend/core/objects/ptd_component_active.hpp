#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"

#include <vector>

namespace Vantor::Pretend {

// A component that reacts to events. Its activation filters switch it on or off whether or not it is
// active; only while it is active does a derived component hear the event, in OnActiveEvent.
class PtdComponentActive : public PtdComponentBase, public IActiveComponent {
public:
    void VisitFields(platform::FieldVisitor& v) override;

    // Takes the controller and the authored starting state, then lets the derived component set up.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) final;
    void Reinit() override;
    void OnLoaded() override;

    bool GetIsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    // True when an activation filter or the derived component reacted.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) final;
    // Sends a sendable event through the scene controller, from this component's owner.
    void BroadcastEvent(const BaseSenderEv& ev);

protected:
    IGameController* GetGameController() const { return m_gameController; }
    // The derived component's own set-up, once this class's is done.
    virtual void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
        (void)sceneStarter;
        (void)gameController;
    }
    // An event heard while active, after the activation filters had their say; true when it reacted.
    virtual bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
        (void)ev;
        (void)scope;
        return false;
    }

private:
    bool m_isActive = true;
    bool m_isInactive = false;
    std::vector<ActivatorEv> m_activateEvs;
    platform::SaveKey m_activeKey{*this, "active", "<id>",
                                  "`1` or `0`: switched on or off by an activation filter"};
    IGameController* m_gameController = nullptr;
};

} // namespace Vantor::Pretend
