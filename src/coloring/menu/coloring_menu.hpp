#pragma once

#include "core/scene_controller.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "tween/c_tween_chainer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Vantor::Monetization {
class GrownUpGate;
}
namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

class ColoringSystem;

// The menu scene's controller: play, the music and sound toggles with their indicators, and the link to
// another game, which leaves the game only through the grown-up check. Each button's action is chosen by
// its node's name: "Play", "MusicToggle", "SoundToggle", "MoreGames".
class ColoringMenu final : public platform::Component, public Vantor::Core::ISceneController {
public:
    ColoringMenu();
    ~ColoringMenu() override;

    std::string_view TypeName() const override { return "ColoringMenu"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitSceneController(Vantor::Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Vantor::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    void ToGame();
    void OnMoreGames1();
    void ToggleSound();
    void ToggleBGM();
    void RenderSoundBtn();
    void RenderBGMBtn();

private:
    void OnButton(platform::Node& button);

    platform::Node* m_soundOffBtn = nullptr;
    platform::Node* m_BGMOffBtn = nullptr;
    platform::Node* m_BGMOnBtn = nullptr;
    std::string MoreAndroid1 = "https://mirabeck.example/more-games";
    std::string MoreIOS1 = "https://mirabeck.example/more-games";
    std::string m_defaultPlayScene = "LevelSelect";
    std::vector<platform::Node*> m_buttons;

    ColoringSystem* m_system = nullptr;
    Vantor::Monetization::GrownUpGate* m_grownUpGate = nullptr;
    Vantor::Tween::CTweenChainer m_tweener;
    std::vector<std::unique_ptr<Vantor::UI::CGestureHandler>> m_buttonHandlers;
};

} // namespace Mirabeck::Coloring
