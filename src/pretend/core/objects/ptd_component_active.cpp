/*
 * Gates events by an on/off state. The state starts from the authored flag, and a loaded record
 * may override it. Activation filters change it during play and write it to the owner's record
 * under a key ending in the component id.
 */
#include "pretend/core/objects/ptd_component_active.hpp"

#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/i_game_controller.hpp"

namespace Vantor::Pretend {

void PtdComponentActive::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_isInactive", m_isInactive);
    platform::Field(v, "m_activateEvs", m_activateEvs);
}

void PtdComponentActive::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    m_gameController = &gameController;
    m_isActive = !m_isInactive;
    InitActive(sceneStarter, gameController);
}

void PtdComponentActive::Reinit() {
    m_isActive = !m_isInactive;
}

void PtdComponentActive::OnLoaded() {
    int flag = 0;
    // Without an entry the state stays as it is.
    if (GetOwner()->GetObjectData().TryGetInt(KeyOf(m_activeKey), flag)) {
        m_isActive = flag == 1;
    }
}

bool PtdComponentActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    bool switched = false;
    for (const ActivatorEv& activator : m_activateEvs) {
        if (activator.Matches(ev, scope)) {
            m_isActive = activator.m_flag;
            GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_activeKey), m_isActive ? 1 : 0));
            switched = true;
            // The first matching filter wins, even if a later one holds the opposite flag.
            break;
        }
    }
    // Read after the filters: an event that switches the component on also reaches it, one that
    // switches it off does not.
    const bool reacted = m_isActive && OnActiveEvent(ev, scope);
    return switched || reacted;
}

void PtdComponentActive::BroadcastEvent(const BaseSenderEv& ev) {
    if (ev.IsSendable() && m_gameController != nullptr) {
        m_gameController->BroadcastEvent(*GetOwner(), ev);
    }
}

} // namespace Vantor::Pretend
