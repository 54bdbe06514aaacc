/*
 * Connects a tap on this node to a view switch, and view changes back to a set of nodes. Setup
 * must come first: it stores the manager and then creates the tap handler, so OnTapped runs only
 * with a manager in place. OnChangeVisibility depends on the manager's reports, not on the tap.
 */
#include "ui/screen_navigator.hpp"

#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"
#include "platform/core/node.hpp"

namespace Vantor::UI {

void ScreenNavigator::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_data", m_data);
    platform::Required(v, "m_listeners", m_listeners);
}

void ScreenNavigator::Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) {
    const Core::VantorEngine* engine = sceneStarter.GetEngine();
    // A missing engine or audio system leaves the effect manager null, and taps then switch
    // silently.
    const Audio::AudioSystem* audio = engine != nullptr ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    m_sfxManager = audio != nullptr ? audio->GetManager<Audio::SfxManager>() : nullptr;
    m_viewManager = &viewManager;
    m_tapHandler.emplace(GetNode());
    m_tapHandler->SetTappable();
    m_tapHandler->GetOnTapListeners().Add(UI::OnTap::Bind<&ScreenNavigator::OnTapped>(*this));
    if (!m_listeners.empty()) {
        viewManager.AddViewListener(*this);
    }
}

void ScreenNavigator::OnTapped(platform::Vector2) {
    // The switch comes first: a refused one returns false and makes no sound.
    if (m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag) && m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(m_data.m_sfx);
    }
}

void ScreenNavigator::OnChangeVisibility(const std::string& viewId, ViewState state) {
    if (viewId != m_data.m_viewId) {
        return;
    }
    const bool appearing = state == ViewState::WillAppear || state == ViewState::DidAppear;
    for (platform::Node* node : m_listeners) {
        node->SetActive(appearing);
    }
}

} // namespace Vantor::UI
