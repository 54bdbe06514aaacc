#pragma once

#include "platform/core/component.hpp"
#include "tween/c_tween_chainer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Node;
}
namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

class ColoringLevel;

// The buttons of the colouring scene: home, to the sticker scene, delete with its yes/no pop-up, and undo.
// A press springs the button and acts, chosen by the button's node name, once it has sprung back. After
// the way to the sticker scene has been taken every button is dead.
class ColoringUIController final : public platform::Component {
public:
    ColoringUIController();
    ~ColoringUIController() override;

    std::string_view TypeName() const override { return "ColoringUIController"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitUIController(ColoringLevel& controller);
    // Escape (a phone's back key) acts as the home button, or as "no" while the reset question is open.
    void UpdateUIController(float dt);

    void Home();
    void ToSticker();
    void Delete();
    void PressPopupYes();
    void PressPopupNo();
    void Undo();
    void ButtonPress(platform::RectTransform* button);

    bool IsLocked() const { return m_lockUI; }
    bool IsPopupShown() const;
    Vantor::Tween::CTweenChainer& GetTweener() { return m_tweener; }

private:
    void Act(const std::string& buttonName);
    void Bind(platform::RectTransform* button, void (ColoringUIController::*handler)());

    platform::RectTransform* m_homeButton = nullptr;
    platform::RectTransform* m_deleteButton = nullptr;
    platform::RectTransform* m_toSticker = nullptr;
    platform::Node* m_popup = nullptr;
    platform::RectTransform* m_yesPopup = nullptr;
    platform::RectTransform* m_noPopup = nullptr;
    platform::RectTransform* m_undo = nullptr;

    ColoringLevel* m_controller = nullptr;
    Vantor::Tween::CTweenChainer m_tweener;
    std::vector<std::unique_ptr<Vantor::UI::CGestureHandler>> m_buttonHandlers;
    bool m_lockUI = false;
};

} // namespace Mirabeck::Coloring
