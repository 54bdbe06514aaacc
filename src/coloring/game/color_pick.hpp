#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

#include <memory>

namespace platform {
class CanvasGroup;
class Image;
class Node;
} // namespace platform
namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

class ColoringPickerController;

// One swatch of a colour page, named by its 1-based place on the page. Until it is given a colour it
// ignores taps.
class ColorPick final : public platform::Component {
public:
    ColorPick();
    ~ColorPick() override;

    std::string_view TypeName() const override { return "ColorPick"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitColorPick(ColoringPickerController& controller, platform::Color color);
    void SetSelected(bool selected);
    void SetTexturePencil(bool shown);
    void SetTextureGlitter(bool shown);
    void OnTap(platform::Vector2 pos);

    bool GetIsActive() const { return isActive; }

private:
    platform::Image* ColorImage = nullptr;
    platform::CanvasGroup* m_canvasGroup = nullptr;
    platform::Node* m_selectedMark = nullptr;
    platform::Node* m_pencilTexture = nullptr;
    platform::Node* m_glitterTexture = nullptr;

    ColoringPickerController* m_controller = nullptr;
    std::unique_ptr<Vantor::UI::CGestureHandler> m_tapHandler;
    bool isActive = false;
};

} // namespace Mirabeck::Coloring
