/*
 * Turns gestures on one slot into calls on the pages object: a press prepares the picture and a
 * tap opens it. Both send m_level, which the pages set anew each time they draw a picture in the
 * slot.
 */
#include "coloring/menu/coloring_level_select_thumbnail.hpp"

#include "coloring/menu/coloring_level_select_pages.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"
#include "ui/gesture_handler.hpp"

namespace Mirabeck::Coloring {

ColoringLevelSelectThumbnail::ColoringLevelSelectThumbnail() = default;
ColoringLevelSelectThumbnail::~ColoringLevelSelectThumbnail() = default;

void ColoringLevelSelectThumbnail::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_image", m_image);
}

// Called once per slot, before the first draw. The handlers read m_level when the gesture happens,
// not now, so they stay right as pages turn and need no rebinding.
void ColoringLevelSelectThumbnail::InitLevelSelectThumbnail(ColoringLevelSelectPages& controller) {
    m_controller = &controller;
    m_tapHandler = std::make_unique<Vantor::UI::CGestureHandler>(GetNode());
    m_tapHandler->SetTappable();
    m_tapHandler->GetOnTapListeners().Add(Vantor::UI::OnTap(this, [this](platform::Vector2) { OnTap(); }));
    m_tapHandler->SetPressable();
    m_tapHandler->GetOnStartPressListeners().Add(Vantor::UI::OnStartPress(this, [this] { OnPress(); }));
}

void ColoringLevelSelectThumbnail::OnPress() {
    if (m_controller != nullptr) {
        m_controller->PrepareGame(m_level);
    }
}

void ColoringLevelSelectThumbnail::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void ColoringLevelSelectThumbnail::OnTap() {
    if (m_controller != nullptr) {
        m_controller->ToGame(m_level);
    }
}

} // namespace Mirabeck::Coloring
