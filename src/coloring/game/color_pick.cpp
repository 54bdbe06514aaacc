/*
 * Shows one palette swatch and reports taps on it. InitColorPick gives it a colour, a controller
 * and a tap recogniser; from then on OnTap passes the node's name to that controller. The
 * selection and texture marks are switched independently of this.
 */
#include "coloring/game/color_pick.hpp"

#include "coloring/game/coloring_picker_controller.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "ui/gesture_handler.hpp"

namespace Mirabeck::Coloring {

namespace {
// The marks are optional fields, so a swatch without one skips the call.
void Show(platform::Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}
} // namespace

ColorPick::ColorPick() = default;
// Defined here because destroying the unique_ptr needs the complete gesture handler type, which
// the header only declares.
ColorPick::~ColorPick() = default;

void ColorPick::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "ColorImage", ColorImage);
    platform::Required(v, "m_canvasGroup", m_canvasGroup);
    platform::Field(v, "m_selectedMark", m_selectedMark);
    platform::Field(v, "m_pencilTexture", m_pencilTexture);
    platform::Field(v, "m_glitterTexture", m_glitterTexture);
}

void ColorPick::InitColorPick(ColoringPickerController& controller, platform::Color color) {
    m_controller = &controller;
    GetNode().SetActive(true);
    ColorImage->SetColor({color.r, color.g, color.b, 1.0f});
    m_tapHandler = std::make_unique<Vantor::UI::CGestureHandler>(GetNode());
    m_tapHandler->SetTappable();
    m_tapHandler->GetOnTapListeners().Add(Vantor::UI::OnTap::Bind<&ColorPick::OnTap>(*this));
    isActive = true;
    m_canvasGroup->SetAlpha(1.0f);
    m_canvasGroup->SetBlocksTouches(true);
    m_canvasGroup->SetInteractable(true);
}

void ColorPick::SetSelected(bool selected) {
    Show(m_selectedMark, selected);
}

void ColorPick::SetTexturePencil(bool shown) {
    Show(m_pencilTexture, shown);
}

void ColorPick::SetTextureGlitter(bool shown) {
    Show(m_glitterTexture, shown);
}

void ColorPick::OnTap(platform::Vector2 pos) {
    (void)pos;
    // isActive becomes true only after m_controller is set, so this check also guards the pointer.
    if (isActive) {
        m_controller->OnPickedColor(GetNode().GetName());
    }
}

} // namespace Mirabeck::Coloring
