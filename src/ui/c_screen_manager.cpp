/*
 * Forwards screen switches, frame updates and listener registration to a view manager that
 * InitSceneController builds, so that call must come before any of them.
 */
#include "ui/c_screen_manager.hpp"

namespace Vantor::UI {

void CScreenManager::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_transitionType", m_transitionType);
    platform::Required(v, "m_viewComponents", m_viewComponents);
    platform::Field(v, "m_isStackable", m_isStackable);
    platform::Field(v, "m_onShowTweenId", m_onShowTweenId);
    platform::Field(v, "m_onHideTweenId", m_onHideTweenId);
}

void CScreenManager::InitSceneController(Core::ISceneStarter& sceneStarter) {
    // The manager is built first because the components are set up against it; a second call would
    // destroy the old manager, and pointers to it would dangle.
    m_viewManager.emplace(m_transitionType, m_isStackable, m_onShowTweenId, m_onHideTweenId);
    m_viewManager->SetupViewComponents(sceneStarter, m_viewComponents);
}

void CScreenManager::UpdateSceneController(float dt) {
    m_viewManager->UpdateViewManager(dt);
}

bool CScreenManager::ShowScreen(const std::string& screenId, bool flag) {
    return m_viewManager->SwitchView(screenId, flag);
}

bool CScreenManager::ShowScreen(const ViewNavigatorData& navData) {
    // The effect in navData is not played here.
    return ShowScreen(navData.m_viewId, navData.m_flag);
}

void CScreenManager::AddScreenListener(IViewListener& listener) {
    m_viewManager->AddViewListener(listener);
}

} // namespace Vantor::UI
