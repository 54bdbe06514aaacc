/*
 * Wires the parts of the colouring scene together and relays calls between them. InitLevel must
 * run first: it measures the picture frame, then hands this object to zoom, pan, the painted
 * picture, the pickers and the buttons. Undo, reset and save go to the colouring object and are
 * dropped when there is none; sounds and scene changes go up to the scene controller. A pause
 * saves the artwork directly, while leaving the scene only starts the save.
 */
#include "coloring/game/coloring_level.hpp"

#include "coloring/game/coloring_canvas_move_controller.hpp"
#include "coloring/game/coloring_canvas_zoom_controller.hpp"
#include "coloring/game/coloring_game_controller.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring/game/coloring_picker_controller.hpp"
#include "coloring/game/coloring_ui_controller.hpp"
#include "coloring/game/texture_picker_controller.hpp"
#include "coloring/unsaved_sign.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Mirabeck::Coloring {

namespace RTE = Vantor::RectTransformExtensions;

// The six Required references are used without null checks; m_unsavedSign is a plain Field and is
// tested before use.
void ColoringLevel::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_colorPickerController", m_colorPickerController);
    platform::Required(v, "m_uiController", m_uiController);
    platform::Required(v, "m_texturePickerController", m_texturePickerController);
    platform::Required(v, "m_canvasMoveController", m_canvasMoveController);
    platform::Required(v, "m_canvasZoomController", m_canvasZoomController);
    platform::Required(v, "m_mainCanvas", m_mainCanvas);
    platform::Field(v, "m_unsavedSign", m_unsavedSign);
}

void ColoringLevel::InitLevel(ColoringGameController& controller) {
    m_controller = &controller;
    platform::RectTransform& frame = *m_mainCanvas;
    // Measured before the anchors move, because a frame stretched between its anchors would change
    // size with them. GetMainCanvasSize dereferences this optional, so it is filled before any
    // controller gets the hub.
    m_mainCanvasSize.emplace(RTE::X(frame), RTE::Y(frame), RTE::Width(frame), RTE::Height(frame), &frame);

    // Zoom and pan work around the parent's centre, so the frame keeps its size about a centre anchor.
    frame.SetAnchorMin({0.5f, 0.5f});
    frame.SetAnchorMax({0.5f, 0.5f});
    RTE::SetWidth(frame, m_mainCanvasSize->m_w);
    RTE::SetHeight(frame, m_mainCanvasSize->m_h);
    // The position is read again because it is relative to the anchors just moved; width and
    // height stay those measured at the start.
    m_mainCanvasSize->Resize(RTE::X(frame), RTE::Y(frame), m_mainCanvasSize->m_w, m_mainCanvasSize->m_h);

    m_canvasMoveController->InitMoveController(*this);
    m_canvasZoomController->InitZoomController(*this);

    const std::shared_ptr<platform::Sprite> levelSprite = controller.GetGameLevelSprite();
    m_colorObject = frame.GetNode().GetComponentInChildren<ColoringObject>(true);
    if (m_colorObject != nullptr) {
        // The picture is a second source of swipes for the pan controller, which is therefore
        // initialised before it is passed on here.
        m_colorObject->InitObject(*this, *m_canvasMoveController, levelSprite,
                                  controller.GetCurrentGameIndex(), controller.GetCurrentLevel());
    } else if (platform::Runtime* runtime = GetRuntime()) {
        // The rest of the scene still plays, so the child can leave it.
        runtime->GetLog().Error("ColoringLevel on '" + GetNode().GetPath() + "': no ColoringObject below '" +
                                frame.GetNode().GetPath() + "'");
    }
    if (platform::Node* background = frame.GetNode().Find("ContentBG")) {
        if (auto* image = background->GetComponent<platform::Image>()) {
            image->SetSprite(levelSprite);
        }
    }

    m_colorPickerController->InitColorPicker(*this);
    m_texturePickerController->InitTexturePicker(*this);
    m_uiController->InitUIController(*this);
    if (m_unsavedSign != nullptr) {
        m_unsavedSign->InitSign(GetUnsavedPictures());
    }
}

void ColoringLevel::UpdateLevel(float dt) {
    // Zoom reads the touches first, so the pinch flag is current for the updates after it.
    // UpdateGestureController is empty: panning follows swipe events, not this loop.
    m_canvasZoomController->UpdateZoomController(dt);
    m_canvasMoveController->UpdateGestureController(dt);
    m_colorPickerController->UpdateColorPicker(dt);
    m_texturePickerController->UpdateTexturePicker(dt);
    m_uiController->UpdateUIController(dt);
}

void ColoringLevel::OnPause() {
    SaveArtwork();
}

void ColoringLevel::SaveArtwork() {
    if (m_colorObject != nullptr) {
        m_colorObject->OnSaveTexture();
    }
}

platform::Color ColoringLevel::GetSelectedColor() const {
    return m_colorPickerController->GetSelectedColor();
}

TextureType ColoringLevel::GetSelectedTexture() const {
    return m_texturePickerController->GetSelectedTexture();
}

// A smaller scale narrows the pan range, so the frame is clamped again. With a half-width of 500,
// the centre may lie 1000 off at scale 3 but only 250 at scale 1.5, so one at 600 is pulled back
// to 250.
void ColoringLevel::OnScale(platform::Vector2 newScale) {
    m_canvasMoveController->SetScale(newScale);
}

void ColoringLevel::Undo() {
    if (m_colorObject != nullptr) {
        m_colorObject->Undo();
    }
}

void ColoringLevel::DeleteTexture() {
    if (m_colorObject != nullptr) {
        m_colorObject->OnResetTexture();
    }
}

// Leaving, the picture is written off the frame, so that the next scene is not kept waiting.
void ColoringLevel::ToLevelSelect() {
    StartSavingArtwork();
    m_controller->ToLevelSelect();
}

void ColoringLevel::ToSticker() {
    // Comes before HasArtwork is asked, since StartSaveTexture marks a changed picture as artwork;
    // a picture coloured for the first time would otherwise be handed over as null.
    StartSavingArtwork();
    m_controller->ToSticker(
        m_colorObject != nullptr && m_colorObject->HasArtwork() ? m_colorObject->GetTexture() : nullptr);
}

void ColoringLevel::PrepareLevelSelect() {
    m_controller->PrepareLevelSelect();
}

void ColoringLevel::PrepareSticker() {
    m_controller->PrepareSticker();
}

void ColoringLevel::StartSavingArtwork() {
    if (m_colorObject != nullptr) {
        m_colorObject->StartSaveTexture();
    }
}

void ColoringLevel::OnPlaySound(const std::string& sound) {
    m_controller->OnPlaySound(sound);
}

UnsavedPictures& ColoringLevel::GetUnsavedPictures() {
    return m_controller->GetUnsavedPictures();
}

void ColoringLevel::OnSelectedTexture(int index) {
    m_colorPickerController->OnSelectedTexture(index);
}

} // namespace Mirabeck::Coloring
