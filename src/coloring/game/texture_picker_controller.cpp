/*
 * Lets the player choose how taps fill the picture, from a panel that slides in and out.
 * InitTexturePicker must run first, because it stores the level and binds the buttons. A style
 * button leads through SelectTexture to CheckTexture, which updates the style, the marks and the
 * level; the toggle leads through ShowPanel to ShowAnim. The slide advances only while
 * UpdateTexturePicker feeds time to the tweener.
 */
#include "coloring/game/texture_picker_controller.hpp"

#include "coloring/game/button_binding.hpp"
#include "coloring/game/button_feedback.hpp"
#include "coloring/game/coloring_level.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "tween/c_tween_move.hpp"
#include "ui/gesture_handler.hpp"
#include "util/rect_transform_extensions.hpp"

#include <array>
#include <string>

namespace Mirabeck::Coloring {

namespace {
constexpr float kPanelSlideSeconds = 0.05f;
// The style of each button index.
constexpr std::array<TextureType, 3> kButtonStyles{TextureType::Solid, TextureType::Glitter,
                                                   TextureType::Pencil};
} // namespace

// Defined here, where CGestureHandler is a complete type: destroying the unique_ptr handlers needs
// the full class, which the header only declares.
TexturePickerController::TexturePickerController() = default;
TexturePickerController::~TexturePickerController() = default;

void TexturePickerController::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_texturePick", m_texturePick);
    platform::Required(v, "m_buttonShow", m_buttonShow);
    platform::Required(v, "m_mainPanel", m_mainPanel);
    platform::Field(v, "m_styleButtons", m_styleButtons);
}

void TexturePickerController::InitTexturePicker(ColoringLevel& controller) {
    m_controller = &controller;
    m_selectedTextureIndex = 0;
    CheckTexture(0);
    m_tweener.Add(m_buttonShow->GetNode(), true);
    m_mainPanelRect = &m_mainPanel->GetRectTransform();
    m_buttonHandlers.push_back(BindButton(m_buttonShow->GetNode(), [this] { ShowPanel(); }));
    for (std::size_t i = 0; i < m_styleButtons.size(); ++i) {
        if (m_styleButtons[i] != nullptr) {
            // Each lambda keeps its own copy of the number, and a missing button does not shift
            // the indexes of those after it.
            const int index = static_cast<int>(i);
            m_buttonHandlers.push_back(
                BindButton(*m_styleButtons[i], [this, index] { SelectTexture(index); }));
        }
    }
}

void TexturePickerController::SelectTexture(int index) {
    m_controller->OnPlaySound("pop");
    CheckTexture(index);
}

// Choosing the current index again does nothing, so the call with 0 at init leaves the marks as
// the scene set them. Going from 0 to 2 selects Pencil, hides mark 0, shows mark 2 and passes 2 to
// the level.
void TexturePickerController::CheckTexture(int index) {
    if (index == m_selectedTextureIndex) {
        return;
    }
    if (index >= 0 && index < static_cast<int>(kButtonStyles.size())) {
        m_selectedTexture = kButtonStyles[static_cast<std::size_t>(index)];
    }
    const auto showMark = [this](int mark, bool shown) {
        if (mark >= 0 && mark < static_cast<int>(m_texturePick.size()) &&
            m_texturePick[static_cast<std::size_t>(mark)] != nullptr) {
            m_texturePick[static_cast<std::size_t>(mark)]->SetActive(shown);
        }
    };
    showMark(m_selectedTextureIndex, false);
    m_selectedTextureIndex = index;
    showMark(index, true);
    m_controller->OnSelectedTexture(index);
}

// The lock drops presses while the panel is moving. ShowAnim measures from the current position,
// so a second slide begun halfway would end away from the two resting places.
void TexturePickerController::ShowPanel() {
    if (m_lock) {
        return;
    }
    m_lock = true;
    m_controller->OnPlaySound("pop");
    PlayButtonFeedback(m_tweener, *m_buttonShow, [] {});
    if (!m_mainPanel->IsActiveSelf()) {
        m_mainPanel->SetActive(true);
        ShowAnim(true);
    } else {
        ShowAnim(false);
    }
}

// The target is relative: opening from y = 10 ends at 145, and closing from there returns to 10.
void TexturePickerController::ShowAnim(bool isShow) {
    const float offset = isShow ? m_movementDistance : -m_movementDistance;
    GetRuntime()->GetLog().Info(std::to_string(offset));
    const platform::Vector2 from = Vantor::RectTransformExtensions::Pos(*m_mainPanelRect);
    auto slide = std::make_shared<Vantor::Tween::CTweenMove>(
        "tw_move", *m_mainPanel, platform::Vector2{from.x, from.y + offset}, kPanelSlideSeconds,
        Vantor::Tween::Easing::Linear);
    // Hiding waits for the end of the slide, so the closing move stays visible. ShowPanel reads
    // the same active flag to pick the next direction.
    m_tweener.PlayOnly({slide}, [this, isShow] {
        if (!isShow) {
            m_mainPanel->SetActive(false);
        }
        m_lock = false;
    });
}

} // namespace Mirabeck::Coloring
