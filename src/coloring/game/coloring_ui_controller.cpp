/*
 * Turns the button presses of the colouring scene into calls on the level controller. Bound
 * handlers and the Escape key go through ButtonPress, which plays the sound and the button's
 * feedback; Act then picks the action from the pressed node's name. InitUIController must run
 * before the update or a handler, since they use m_controller unchecked.
 */
#include "coloring/game/coloring_ui_controller.hpp"

#include "coloring/game/button_binding.hpp"
#include "coloring/game/button_feedback.hpp"
#include "coloring/game/coloring_level.hpp"
#include "monetization/ads/ad_placement.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "ui/gesture_handler.hpp"

namespace Mirabeck::Coloring {

// Destroying the handlers needs the full CGestureHandler type, which the header only
// forward-declares.
ColoringUIController::ColoringUIController() = default;
ColoringUIController::~ColoringUIController() = default;

// Home, delete and the pop-up are dereferenced without a check in set-up or in Act, so they are
// Required; the optional buttons are tested in Bind and ButtonPress.
void ColoringUIController::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_homeButton", m_homeButton);
    platform::Required(v, "m_deleteButton", m_deleteButton);
    platform::Field(v, "m_toSticker", m_toSticker);
    platform::Required(v, "m_popup", m_popup);
    platform::Field(v, "m_yesPopup", m_yesPopup);
    platform::Field(v, "m_noPopup", m_noPopup);
    platform::Field(v, "m_undo", m_undo);
}

void ColoringUIController::InitUIController(ColoringLevel& controller) {
    m_controller = &controller;
    m_tweener.Add(m_homeButton->GetNode(), true);
    m_tweener.Add(m_deleteButton->GetNode(), true);
    Bind(m_homeButton, &ColoringUIController::Home);
    Bind(m_toSticker, &ColoringUIController::ToSticker);
    Bind(m_deleteButton, &ColoringUIController::Delete);
    Bind(m_yesPopup, &ColoringUIController::PressPopupYes);
    Bind(m_noPopup, &ColoringUIController::PressPopupNo);
    Bind(m_undo, &ColoringUIController::Undo);
}

void ColoringUIController::Bind(platform::RectTransform* button, void (ColoringUIController::*handler)()) {
    // A scene may leave a button out (the shipped scene has no way to the sticker scene yet).
    if (button != nullptr) {
        m_buttonHandlers.push_back(BindButton(button->GetNode(), [this, handler] { (this->*handler)(); }));
    }
}

void ColoringUIController::UpdateUIController(float dt) {
    // Runs before the early return, so feedback keeps moving on frames without a key press.
    m_tweener.Update(dt);
    if (!GetRuntime()->GetInput().GetKeyDown(platform::Key::Escape) || RateGameSystem::PopupTakesBackKey()) {
        return;
    }
    if (IsPopupShown()) {
        PressPopupNo();
    } else if (m_homeButton != nullptr) {
        Home();
    }
}

// The next scene's pictures decode while the button's feedback plays.
void ColoringUIController::Home() {
    if (!m_lockUI) {
        m_controller->PrepareLevelSelect();
    }
    ButtonPress(m_homeButton);
    Vantor::Monetization::RequestInterstitial(*this);
}

void ColoringUIController::ToSticker() {
    // A locked press prepares nothing, as ButtonPress below will ignore it.
    if (!m_lockUI) {
        m_controller->PrepareSticker();
    }
    ButtonPress(m_toSticker);
    Vantor::Monetization::RequestInterstitial(*this);
}

// Leads only to the yes/no question; the picture is deleted when Act receives "ResetYes".
void ColoringUIController::Delete() {
    ButtonPress(m_deleteButton);
}

void ColoringUIController::PressPopupYes() {
    ButtonPress(m_yesPopup);
}

void ColoringUIController::PressPopupNo() {
    ButtonPress(m_noPopup);
}

void ColoringUIController::Undo() {
    ButtonPress(m_undo);
}

bool ColoringUIController::IsPopupShown() const {
    return m_popup != nullptr && m_popup->IsActiveSelf();
}

void ColoringUIController::ButtonPress(platform::RectTransform* button) {
    // The null test also covers Escape reaching PressPopupNo in a scene without a "no" button.
    if (m_lockUI || button == nullptr) {
        return;
    }
    m_controller->OnPlaySound("pop");
    // Each press acts on its own button, even when another press comes before its feedback ends.
    platform::Node* pressed = &button->GetNode();
    PlayButtonFeedback(m_tweener, *button, [this, pressed] { Act(pressed->GetName()); });
}

// The strings must equal the scene's node names, which differ from the field names: the press of
// m_yesPopup acts only if its node is called "ResetYes". An unlisted name does nothing.
void ColoringUIController::Act(const std::string& buttonName) {
    if (buttonName == "Home") {
        m_controller->ToLevelSelect();
    } else if (buttonName == "Delete") {
        m_popup->SetActive(true);
    } else if (buttonName == "ToSticker") {
        // Set before the scene change is asked for. No method here clears it, so later presses are
        // dropped by ButtonPress.
        m_lockUI = true;
        m_controller->ToSticker();
    } else if (buttonName == "ResetYes") {
        m_popup->SetActive(false);
        m_controller->DeleteTexture();
    } else if (buttonName == "ResetNo") {
        m_popup->SetActive(false);
    } else if (buttonName == "Undo") {
        m_controller->Undo();
    }
}

} // namespace Mirabeck::Coloring
