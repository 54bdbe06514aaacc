#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "tween/c_tween_chainer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class RectTransform;
class Text;
} // namespace platform
namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

class ColoringLevelSelectController;
class ColoringLevelSelectThumbnail;
class ColoringSaveTexture;

// The slots of one page, in reading order.
struct Thumbnails {
    std::vector<ColoringLevelSelectThumbnail*> m_levelImage;

    void VisitFields(platform::FieldVisitor& v);
};

// The pages of thumbnails: two slot groups take turns, so a page turn draws the new page in the group that
// was hidden. A picture the player has coloured shows its saved thumbnail, the others the catalogue's.
class ColoringLevelSelectPages final : public platform::Component {
public:
    ColoringLevelSelectPages();
    ~ColoringLevelSelectPages() override;

    std::string_view TypeName() const override { return "ColoringLevelSelectPages"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitPages(ColoringLevelSelectController& controller);
    // Escape (a phone's back key) acts as the home button.
    void UpdatePages(float dt);
    void RenderPage();
    void NextPage();
    void PrevPage();
    void Home();
    void ToGame(const std::string& level);
    // A picture pressed: its scene's pictures start decoding, for the tap that may follow.
    void PrepareGame(const std::string& level);

    int GetTotalPage() const { return m_totalPage; }
    int GetCurrentPage() const { return m_currentPage; }
    int GetActivePlaceholder() const { return m_activePlaceholder; }

private:
    void ButtonPress(platform::RectTransform& button);
    void SetPlaceholder(bool isNext);
    void ShowPicture(ColoringLevelSelectThumbnail& slot, int picture);
    void BindPageButton(platform::RectTransform* button, void (ColoringLevelSelectPages::*handler)());

    std::vector<Thumbnails> m_levelThumbnail;
    platform::Node* m_placeholder1 = nullptr;
    platform::Node* m_placeholder2 = nullptr;
    platform::RectTransform* m_next = nullptr;
    platform::RectTransform* m_prev = nullptr;
    platform::RectTransform* m_home = nullptr;
    platform::Text* m_pageText = nullptr;

    ColoringLevelSelectController* m_controller = nullptr;
    std::unique_ptr<ColoringSaveTexture> m_textureSave;
    Vantor::Tween::CTweenChainer m_tweener;
    std::vector<std::unique_ptr<Vantor::UI::CGestureHandler>> m_buttonHandlers;
    int m_totalLevel = 0;
    int m_totalPage = 1;
    int m_currentPage = 1;
    int m_activePlaceholder = 0;
    int m_maxThumbnailInPage = 0;
};

} // namespace Mirabeck::Coloring
