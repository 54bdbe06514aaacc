#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "tween/c_tween_chainer.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

class ColorPick;
class ColorSelectionData;
class ColoringLevel;

// The colour picker: the palette as pages of swatches that slide in from the side with the next and
// previous buttons (pages wrap around), one selected colour, and the fill-style hint on every swatch.
class ColoringPickerController final : public platform::Component {
public:
    // Defined in the source file, where CGestureHandler is complete, as the vector of unique_ptr
    // requires.
    ColoringPickerController();
    ~ColoringPickerController() override;

    std::string_view TypeName() const override { return "ColoringPickerController"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitColorPicker(ColoringLevel& controller);
    void UpdateColorPicker(float dt) { m_tweener.Update(dt); }
    // Takes the swatch's number on the shown page as text, counted from 1.
    void OnPickedColor(std::string_view index);
    platform::Color GetSelectedColor() const { return m_selectedColor; }
    void NextPage();
    void PrevPage();
    void ButtonPress(platform::RectTransform& button);
    void CheckColor(std::string_view index);
    void SetPage(bool isNext);
    void MoveAnim(platform::RectTransform& colorPage, bool isMoveLeft, bool isActive);
    // Shows the style overlays for the texture picker's button index (0 solid, 1 glitter, 2 pencil).
    void OnSelectedTexture(int selectedTexture);

    int GetSelectedPage() const { return m_selectedPage; }
    int GetSelectedColorPage() const { return m_selectedColorPage; }
    int GetSelectedColorIndex() const { return m_selectedColorIndex; }
    bool IsSelectLocked() const { return m_selectLock; }
    const std::vector<platform::RectTransform*>& GetPages() const { return m_colorSelectionPage; }
    const std::vector<std::vector<ColorPick*>>& GetColorPicks() const { return m_colorPick; }
    Vantor::Tween::CTweenChainer& GetTweener() { return m_tweener; }

private:
    int InitialisedCount(std::size_t page) const;
    // How far a page slides: the width of the area that shows one.
    float PageSpacing() const;

    platform::Template m_selectorGroup;
    ColorSelectionData* m_data = nullptr;
    platform::RectTransform* m_selectorArea = nullptr;
    platform::RectTransform* m_next = nullptr;
    platform::RectTransform* m_prev = nullptr;

    ColoringLevel* m_controller = nullptr;
    // Plain pointers to page nodes created under m_selectorArea.
    std::vector<platform::RectTransform*> m_colorSelectionPage;
    std::vector<std::vector<ColorPick*>> m_colorPick;
    // White until CheckColor accepts a first colour.
    platform::Color m_selectedColor = platform::Color::White();
    Vantor::Tween::CTweenChainer m_tweener;
    std::vector<std::unique_ptr<Vantor::UI::CGestureHandler>> m_buttonHandlers;
    int m_selectedColorIndex = 0;
    // Together with m_selectedColorIndex this locates the chosen swatch in m_colorPick.
    int m_selectedColorPage = 0;
    int m_selectedPage = 0;
    int m_maxPage = 0;
    // Swatches on the first page built, used as the upper limit for every page; -1 until then.
    int m_maxColorAPage = -1;
    bool m_selectLock = false;
};

} // namespace Mirabeck::Coloring
