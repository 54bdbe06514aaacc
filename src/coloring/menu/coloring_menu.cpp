/*
 * Runs the main menu: starting the game, switching music and sound, and opening the link to
 * another game. InitSceneController binds the buttons, and StartSceneController then finds the
 * shared systems and draws the switches in their current state. Every press goes through OnButton,
 * which plays the feedback and picks the action. The sound and music settings live in
 * ColoringSystem, so the menu reads them back rather than keeping its own copy.
 */
#include "coloring/menu/coloring_menu.hpp"

#include "audio/sfx_manager.hpp"
#include "coloring/game/button_binding.hpp"
#include "coloring/game/button_feedback.hpp"
#include "coloring/menu/coloring_system.hpp"
#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/gate/grown_up_gate.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "ui/gesture_handler.hpp"

namespace Mirabeck::Coloring {

ColoringMenu::ColoringMenu() = default;
ColoringMenu::~ColoringMenu() = default;

void ColoringMenu::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_soundOffBtn", m_soundOffBtn);
    platform::Field(v, "m_BGMOffBtn", m_BGMOffBtn);
    platform::Field(v, "m_BGMOnBtn", m_BGMOnBtn);
    platform::Field(v, "MoreAndroid1", MoreAndroid1);
    platform::Field(v, "MoreIOS1", MoreIOS1);
    platform::Field(v, "m_defaultPlayScene", m_defaultPlayScene);
    platform::Field(v, "m_buttons", m_buttons);
}

void ColoringMenu::InitSceneController(Vantor::Core::ISceneStarter& sceneStarter) {
    (void)sceneStarter;
    // Empty entries in the scene's list are skipped. The system is looked up only later, in
    // StartSceneController, which is one reason the handlers test it for null.
    for (platform::Node* button : m_buttons) {
        if (button != nullptr) {
            m_buttonHandlers.push_back(BindButton(*button, [this, button]() { OnButton(*button); }));
        }
    }
}

void ColoringMenu::StartSceneController(Vantor::Core::ISceneStarter& sceneStarter) {
    if (Vantor::Core::VantorEngine* engine = sceneStarter.GetEngine()) {
        m_system = engine->GetSystem<ColoringSystem>();
        // The game's one grown-up check lives with the rate prompt, above every scene.
        if (auto* rate = engine->GetSystem<RateGameSystem::RateGameManager>()) {
            m_grownUpGate = rate->GetGrownUpGate();
        }
    }
    // These come after the lookup, since both draw nothing without the system.
    RenderSoundBtn();
    RenderBGMBtn();
}

// The press feedback moves only while this passes time to the tweener.
void ColoringMenu::UpdateSceneController(float dt) {
    m_tweener.Update(dt);
}

// Buttons act at once; the press feedback plays alongside.
void ColoringMenu::OnButton(platform::Node& button) {
    PlayButtonFeedback(m_tweener, button.GetRectTransform());
    if (m_system != nullptr && m_system->GetSfxManager() != nullptr) {
        m_system->GetSfxManager()->PlaySound("pop");
    }
    // The node name selects the action, so the names in the scene must match these strings
    // exactly; another name gets only the feedback and the sound.
    const std::string& name = button.GetName();
    if (name == "Play") {
        ToGame();
    } else if (name == "MusicToggle") {
        ToggleBGM();
    } else if (name == "SoundToggle") {
        ToggleSound();
    } else if (name == "MoreGames") {
        OnMoreGames1();
    }
}

void ColoringMenu::ToGame() {
    static_cast<void>(GetRuntime()->LoadScene(m_defaultPlayScene)); // a scene that cannot load is logged
}

// This build runs where the other game's Android store page is the one a browser can show.
void ColoringMenu::OnMoreGames1() {
    // The link is opened only through the grown-up check; when there is no gate, the button does
    // nothing more.
    if (m_grownUpGate != nullptr) {
        m_grownUpGate->Open(MoreAndroid1);
    }
}

// The new value goes to the system first and the button is then drawn from it. With sound on, a
// press stores false and the "off" node appears.
void ColoringMenu::ToggleSound() {
    if (m_system == nullptr) {
        return;
    }
    m_system->SetIsSoundOn(!m_system->GetIsSoundOn());
    RenderSoundBtn();
}

void ColoringMenu::ToggleBGM() {
    if (m_system == nullptr) {
        return;
    }
    m_system->SetIsBGMOn(!m_system->GetIsBGMOn());
    RenderBGMBtn();
}

void ColoringMenu::RenderSoundBtn() {
    if (m_soundOffBtn != nullptr && m_system != nullptr) {
        m_soundOffBtn->SetActive(!m_system->GetIsSoundOn());
    }
}

// Music has two nodes and exactly one is shown, so both must exist before either is touched; sound
// has just the "off" node.
void ColoringMenu::RenderBGMBtn() {
    if (m_system == nullptr || m_BGMOffBtn == nullptr || m_BGMOnBtn == nullptr) {
        return;
    }
    m_BGMOffBtn->SetActive(!m_system->GetIsBGMOn());
    m_BGMOnBtn->SetActive(m_system->GetIsBGMOn());
}

} // namespace Mirabeck::Coloring
