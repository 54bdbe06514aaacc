/*
 * Turns taps on the picture into fills and keeps the painted texture, its undo history and its
 * saved copy. InitObject loads the saved artwork or copies the line art into m_texture; fills and
 * undo then change that texture in place, while a reset swaps in a fresh copy. m_changed marks
 * edits the saver has not yet taken, m_hasArtwork a picture with artwork of its own. Without line
 * art m_texture stays null, and taps, undo and saves do nothing.
 */
#include "coloring/game/coloring_object.hpp"

#include "coloring/game/coloring_canvas_move_controller.hpp"
#include "coloring/game/coloring_level.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"
#include "ui/gesture_handler.hpp"

namespace Mirabeck::Coloring {

namespace {
// Below this alpha a pixel is a see-through part of the picture, which takes no paint.
constexpr float kTransparentAlpha = 0.1f;
} // namespace

ColoringObject::ColoringObject() = default;
ColoringObject::~ColoringObject() = default;

void ColoringObject::InitObject(ColoringLevel& controller, ColoringCanvasMoveController& gestureController,
                                std::shared_ptr<platform::Sprite> levelSprite, std::string gameIndex,
                                std::string level) {
    m_controller = &controller;
    m_canvasMoveController = &gestureController;
    m_levelSprite = std::move(levelSprite);
    m_gameIndex = std::move(gameIndex);
    m_level = std::move(level);
    platform::Runtime& runtime = *GetRuntime();
    m_textureSaver.emplace(runtime.GetFiles(), runtime.GetLog(), controller.GetUnsavedPictures());

    m_tapHandler = std::make_unique<Vantor::UI::CGestureHandler>(GetNode());
    m_tapHandler->SetTappable();
    m_tapHandler->GetOnTapListeners().Add(Vantor::UI::OnTap::Bind<&ColoringObject::OnTap>(*this));
    m_tapHandler->SetDraggable();
    gestureController.AddSwipeListeners(*m_tapHandler);

    m_image = GetNode().GetComponent<platform::Image>();
    m_rectTransform = &GetRectTransform();
    if (!LoadTexture(m_gameIndex, m_level)) {
        SetOriginalTexture();
    }
    ShowTexture();
    if (m_levelSprite != nullptr && m_levelSprite->texture != nullptr) {
        // The fill gets the uncoloured line art, not m_texture, which may already hold saved
        // paint.
        m_fillLogic.SetLineArt(*m_levelSprite->texture);
    }
}

void ColoringObject::ShowTexture() {
    if (m_texture == nullptr) {
        return;
    }
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture = m_texture;
    const std::shared_ptr<platform::Sprite>& shown = m_image->GetSprite();
    // Keeps the rect of the sprite shown before, so the new texture takes its place; with none,
    // the rect spans the whole texture.
    sprite->rect = shown != nullptr ? shown->rect
                                    : platform::Rect{0.0f, 0.0f, static_cast<float>(m_texture->GetWidth()),
                                                     static_cast<float>(m_texture->GetHeight())};
    sprite->pivot = {0.0f, 0.0f};
    sprite->pixelsPerUnit = m_ratio;
    sprite->name = m_texture->GetName();
    m_image->SetSprite(std::move(sprite));
}

// An unchanged picture is on disk already, or is the line art, which the scenes show without a file;
// pictures kept in memory by an earlier failed save still take this chance to be written.
bool ColoringObject::NeedsSave() const {
    return m_texture != nullptr && (m_changed || m_controller->GetUnsavedPictures().HoldsUnwritten());
}

void ColoringObject::OnSaveTexture() {
    if (NeedsSave()) {
        m_hasArtwork = true;
        // A failed write leaves m_changed set, so the next pause or exit tries again.
        m_changed = !m_textureSaver->SaveTextureToFile(*m_texture, m_gameIndex, m_level);
    }
}

void ColoringObject::StartSaveTexture() {
    if (NeedsSave()) {
        m_hasArtwork = true;
        m_changed = !m_textureSaver->StartSave(*m_texture, m_gameIndex, m_level);
    }
}

void ColoringObject::OnResetTexture() {
    SetOriginalTexture();
    // The image still holds a sprite with the old texture, so the new copy needs a new sprite.
    // Marking it changed lets the next save replace the coloured artwork.
    ShowTexture();
    m_changed = true;
}

bool ColoringObject::LoadTexture(const std::string& gameIndex, const std::string& level) {
    if (m_levelSprite == nullptr || m_levelSprite->texture == nullptr) {
        return false;
    }
    // Saved artwork of another size than the line art is damaged: its pixels would not meet the outlines.
    const platform::Texture& lineArt = *m_levelSprite->texture;
    std::optional<platform::Texture> saved = m_textureSaver->LoadSavedTexture(
        gameIndex, level, ColoringSaveTexture::kArtworkPrefix, {lineArt.GetWidth(), lineArt.GetHeight()});
    if (!saved) {
        return false;
    }
    m_texture = std::make_shared<platform::Texture>(std::move(*saved));
    m_texture->SetName(ColoringSaveTexture::FileName(ColoringSaveTexture::kArtworkPrefix, gameIndex, level));
    m_texture->Apply();
    // m_changed is left alone, because these pixels came from the saver and need no new save.
    m_hasArtwork = true;
    return true;
}

void ColoringObject::SetOriginalTexture() {
    if (m_levelSprite == nullptr || m_levelSprite->texture == nullptr) {
        return;
    }
    const platform::Texture& source = *m_levelSprite->texture;
    auto texture = std::make_shared<platform::Texture>(source.GetWidth(), source.GetHeight());
    texture->SetWrapMode(platform::WrapMode::Clamp);
    texture->SetName(source.GetName());
    // A copy, because the line art itself is also shown by the ContentBG image and handed to the
    // fill; painting into it would change the original outlines.
    ColoringSaveTexture::CopyTexture(source, *texture);
    texture->Apply();
    m_texture = std::move(texture);
}

void ColoringObject::Undo() {
    if (m_texture != nullptr) {
        m_undoController.Undo(m_fillLogic, *m_texture);
        // Undo returns no result, so the picture counts as changed even after a press on an empty
        // history, which costs one extra save.
        m_changed = true;
    }
}

// Local coordinates count from the centre of the rect, so half its size moves the origin to a
// corner before m_ratio scales units to pixels. In a rect 400 wide with a ratio of 2, local x -100
// gives (-100 + 200) * 2 = 200. The cast drops the fraction.
ColoringFill::Point ColoringObject::ScreenToPixel(platform::Vector2 pos) const {
    const platform::Vector2 local = m_rectTransform->ScreenPointToLocalPoint(pos);
    const platform::Rect rect = m_rectTransform->GetRect();
    return {static_cast<int>((local.x + rect.width * 0.5f) * m_ratio),
            static_cast<int>((local.y + rect.height * 0.5f) * m_ratio)};
}

void ColoringObject::OnTap(platform::Vector2 pos) {
    if (m_controller->GetIsPinch() || m_texture == nullptr) {
        return;
    }
    const platform::Color color = m_controller->GetSelectedColor();
    const TextureType style = m_controller->GetSelectedTexture();
    const ColoringFill::Point pixel = ScreenToPixel(pos);
    // Read before the fill overwrites it, as undo needs this colour. An alpha of 0.05 ends the
    // tap, while exactly 0.1 passes the test.
    const platform::Color previous = m_texture->GetPixel(pixel.x, pixel.y);
    if (previous.a < kTransparentAlpha) {
        return;
    }
    // A tap that changes nothing (an outline, or the same solid colour again) leaves no step for undo.
    if (!m_fillLogic.Fill(*m_texture, pixel.x, pixel.y, color, style)) {
        return;
    }
    m_undoController.AddStep(pixel.x, pixel.y, previous, color, style);
    m_changed = true;
    // Uploads just the rows the fill reports as changed, not the whole texture.
    m_texture->ApplyRows(m_fillLogic.GetChangedRows());
    m_controller->OnPlaySound("fill");
}

} // namespace Mirabeck::Coloring
