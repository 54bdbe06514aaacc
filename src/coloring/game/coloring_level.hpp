#pragma once

#include "coloring/game/coloring_canvas_size_data.hpp"
#include "coloring/texture_type.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

#include <optional>
#include <string>

namespace Mirabeck::Coloring {

class ColoringCanvasMoveController;
class ColoringCanvasZoomController;
class ColoringGameController;
class ColoringObject;
class ColoringPickerController;
class ColoringUIController;
class TexturePickerController;
class UnsavedPictures;
class UnsavedSign;

// The hub of the colouring scene: sets up the picture frame, the colouring object, the pickers, the
// buttons and zoom and pan, drives them every frame, holds the pinch state and passes requests between
// them and the scene controller.
class ColoringLevel final : public platform::Component {
public:
    std::string_view TypeName() const override { return "ColoringLevel"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitLevel(ColoringGameController& controller);
    void UpdateLevel(float dt);
    // Saves the artwork, whatever the pause flag was. The component's own pause hook stays visible beside it.
    using platform::Component::OnPause;
    void OnPause();

    platform::Color GetSelectedColor() const;
    TextureType GetSelectedTexture() const;
    void IsPinch(bool enable) { m_isPinch = enable; }
    bool GetIsPinch() const { return m_isPinch; }
    void OnScale(platform::Vector2 newScale);
    // Valid once InitLevel has run.
    ColoringCanvasSizeData& GetMainCanvasSize() { return *m_mainCanvasSize; }

    void Undo();
    void DeleteTexture();
    void ToLevelSelect();
    void ToSticker();
    // What the buttons to those scenes ask for as they are pressed, before their feedback ends.
    void PrepareLevelSelect();
    void PrepareSticker();
    void OnPlaySound(const std::string& sound);
    UnsavedPictures& GetUnsavedPictures();
    void OnSelectedTexture(int index);

    // Null when the frame holds no colouring object (an authoring fault, logged once).
    ColoringObject* GetColorObject() const { return m_colorObject; }
    ColoringPickerController* GetColorPicker() const { return m_colorPickerController; }
    TexturePickerController* GetTexturePicker() const { return m_texturePickerController; }
    ColoringUIController* GetUIController() const { return m_uiController; }
    platform::RectTransform* GetMainCanvas() const { return m_mainCanvas; }

private:
    void SaveArtwork();
    void StartSavingArtwork();

    ColoringPickerController* m_colorPickerController = nullptr;
    ColoringUIController* m_uiController = nullptr;
    TexturePickerController* m_texturePickerController = nullptr;
    ColoringCanvasMoveController* m_canvasMoveController = nullptr;
    ColoringCanvasZoomController* m_canvasZoomController = nullptr;
    platform::RectTransform* m_mainCanvas = nullptr;
    UnsavedSign* m_unsavedSign = nullptr;

    ColoringGameController* m_controller = nullptr;
    ColoringObject* m_colorObject = nullptr;
    std::optional<ColoringCanvasSizeData> m_mainCanvasSize;
    bool m_isPinch = false;
};

} // namespace Mirabeck::Coloring
