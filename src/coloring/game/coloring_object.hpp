#pragma once

#include "coloring/coloring_fill.hpp"
#include "coloring/coloring_save_texture.hpp"
#include "coloring/coloring_undo_controller.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
class Sprite;
class Texture;
} // namespace platform
namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

class ColoringCanvasMoveController;
class ColoringLevel;

// The picture being coloured: a writable copy of the line art (or of the player's saved artwork of it)
// at two texture pixels per UI unit of its node, shown by the node's image. A tap fills the area under it
// with the chosen colour and style and is recorded for undo; a drag pans the frame.
class ColoringObject final : public platform::Component {
public:
    static constexpr float m_ratio = 2.0f;

    ColoringObject();
    ~ColoringObject() override;

    std::string_view TypeName() const override { return "ColoringObject"; }

    void InitObject(ColoringLevel& controller, ColoringCanvasMoveController& gestureController,
                    std::shared_ptr<platform::Sprite> levelSprite, std::string gameIndex, std::string level);
    // Writes the artwork and its thumbnail when the picture changed since it was opened or last written.
    void OnSaveTexture();
    // The same save with its encoding and writing off the frame, for a scene being left: the picture is
    // read from memory until its files are whole.
    void StartSaveTexture();
    // A fresh copy of the line art; the undo history stays.
    void OnResetTexture();
    // Loads the saved artwork of the picture when there is one that decodes at the line art's size.
    bool LoadTexture(const std::string& gameIndex, const std::string& level);
    void SetOriginalTexture();
    void Undo();
    // The tap's screen position.
    void OnTap(platform::Vector2 pos);
    // The texture pixel under a screen point, each coordinate truncated toward zero.
    ColoringFill::Point ScreenToPixel(platform::Vector2 pos) const;

    const std::shared_ptr<platform::Texture>& GetTexture() const { return m_texture; }
    // Whether the picture has an artwork of its own: one was loaded, or a save of it has started.
    bool HasArtwork() const { return m_hasArtwork; }
    const ColoringUndoController& GetUndoController() const { return m_undoController; }

private:
    bool NeedsSave() const;
    void ShowTexture();

    ColoringLevel* m_controller = nullptr;
    ColoringCanvasMoveController* m_canvasMoveController = nullptr;
    ColoringFill m_fillLogic;
    std::optional<ColoringSaveTexture> m_textureSaver;
    ColoringUndoController m_undoController;
    platform::RectTransform* m_rectTransform = nullptr;
    std::unique_ptr<Vantor::UI::CGestureHandler> m_tapHandler;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::Sprite> m_levelSprite;
    platform::Image* m_image = nullptr;
    std::string m_level;
    std::string m_gameIndex;
    bool m_changed = false;
    bool m_hasArtwork = false;
};

} // namespace Mirabeck::Coloring
