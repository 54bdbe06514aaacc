/*
 * Turns the picture catalogue into pages of thumbnails and carries the player's presses on to the
 * scene controller. InitPages must run first: it stores the controller that the other methods use,
 * works out the page count and starting page, and draws. A page turn goes from a button through
 * ButtonPress to SetPlaceholder, which swaps the two slot groups, moves m_currentPage and calls
 * RenderPage. RenderPage asks ShowPicture for each slot's image, taken from the saved files or the
 * catalogue. The slots call back into ToGame and PrepareGame, which pass the picture's number on
 * as text.
 */
#include "coloring/menu/coloring_level_select_pages.hpp"

#include "coloring/coloring_save_texture.hpp"
#include "coloring/game/button_binding.hpp"
#include "coloring/game/button_feedback.hpp"
#include "coloring/menu/coloring_level_select_controller.hpp"
#include "coloring/menu/coloring_level_select_thumbnail.hpp"
#include "monetization/ads/ad_placement.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/text.hpp"
#include "ui/gesture_handler.hpp"

#include <memory>
#include <string>

namespace Mirabeck::Coloring {

void Thumbnails::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_levelImage", m_levelImage);
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// destroying those needs the complete types.
ColoringLevelSelectPages::ColoringLevelSelectPages() = default;
ColoringLevelSelectPages::~ColoringLevelSelectPages() = default;

// The buttons and the page text are optional: each is checked for null before it is bound or
// drawn. The two placeholders are used unchecked, hence Required.
void ColoringLevelSelectPages::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_levelThumbnail", m_levelThumbnail);
    platform::Required(v, "m_placeholder1", m_placeholder1);
    platform::Required(v, "m_placeholder2", m_placeholder2);
    platform::Field(v, "m_next", m_next);
    platform::Field(v, "m_prev", m_prev);
    platform::Field(v, "m_home", m_home);
    platform::Field(v, "m_pageText", m_pageText);
}

void ColoringLevelSelectPages::InitPages(ColoringLevelSelectController& controller) {
    m_controller = &controller;
    m_textureSave = std::make_unique<ColoringSaveTexture>(GetRuntime()->GetFiles(), GetRuntime()->GetLog(),
                                                          controller.GetUnsavedPictures());
    m_totalLevel = controller.GetTotalLevel();
    // The first group's slot count stands for both groups, so the second needs at least as many.
    // It must not be 0, as the page sums below divide by it.
    m_maxThumbnailInPage = static_cast<int>(m_levelThumbnail[0].m_levelImage.size());
    m_activePlaceholder = 0;
    // Rounds up: 20 pictures in 8 slots give 19 / 8 + 1 = 3 pages, while 16 give 15 / 8 + 1 = 2.
    // Levels count from 0 and pages from 1, so level 8 opens page 2.
    m_totalPage = (m_totalLevel - 1) / m_maxThumbnailInPage + 1;
    m_currentPage = controller.GetCurrentLevel() / m_maxThumbnailInPage + 1;
    // Group 0 is drawn first, so the scene has to start with the first placeholder active;
    // SetPlaceholder reads that state to pick the next group.
    m_placeholder2->SetActive(false);
    for (Thumbnails& group : m_levelThumbnail) {
        for (ColoringLevelSelectThumbnail* slot : group.m_levelImage) {
            slot->InitLevelSelectThumbnail(*this);
        }
    }
    RenderPage();
    BindPageButton(m_next, &ColoringLevelSelectPages::NextPage);
    BindPageButton(m_prev, &ColoringLevelSelectPages::PrevPage);
    BindPageButton(m_home, &ColoringLevelSelectPages::Home);
}

void ColoringLevelSelectPages::BindPageButton(platform::RectTransform* button,
                                              void (ColoringLevelSelectPages::*handler)()) {
    if (button == nullptr) {
        return;
    }
    m_tweener.Add(button->GetNode(), true);
    // The handler is kept in m_buttonHandlers, and each call adds another, so a button is to be
    // bound once.
    m_buttonHandlers.push_back(BindButton(button->GetNode(), [this, handler]() { (this->*handler)(); }));
}

void ColoringLevelSelectPages::RenderPage() {
    const auto& slots = m_levelThumbnail[static_cast<std::size_t>(m_activePlaceholder)].m_levelImage;
    // Page 3 with 8 slots starts at picture 16. Of 20 pictures, 16 to 19 fill the first four slots
    // and the other four are hidden.
    const int first = m_maxThumbnailInPage * (m_currentPage - 1);
    for (int i = 0; i < m_maxThumbnailInPage; ++i) {
        ColoringLevelSelectThumbnail& slot = *slots[static_cast<std::size_t>(i)];
        const int picture = first + i;
        if (picture > m_totalLevel - 1) {
            slot.SetActive(false);
            continue;
        }
        ShowPicture(slot, picture);
        slot.SetActive(true);
        slot.SetLevel(std::to_string(picture));
    }
    if (m_pageText != nullptr) {
        m_pageText->SetText(std::to_string(m_currentPage) + " / " + std::to_string(m_totalPage));
    }
}

// A saved thumbnail (or that of a picture this run could not save) is drawn with the rectangle of the slot's
// current sprite. A damaged one is set aside by the loader and made again from the saved picture, as is one
// that is missing or older than its picture; without an intact picture the catalogue thumbnail shows.
void ColoringLevelSelectPages::ShowPicture(ColoringLevelSelectThumbnail& slot, int picture) {
    platform::Image& image = *slot.GetImage();
    const std::string level = std::to_string(picture);
    const std::string game = std::to_string(m_controller->GetCurrentGameIndex());
    const int side = ColoringSaveTexture::kThumbnailSize;
    // Asked before loading, because the loader may set a damaged file aside; afterwards it could
    // no longer be told from a picture that never had a thumbnail.
    const bool onDisk = m_textureSave->IsExist(game, level, ColoringSaveTexture::kThumbnailPrefix);
    const bool stale = m_textureSave->IsThumbnailBehind(game, level);
    std::optional<platform::Texture> saved =
        stale ? std::nullopt
              : m_textureSave->LoadSavedTexture(game, level, ColoringSaveTexture::kThumbnailPrefix,
                                                {side, side});
    // A picture with neither a thumbnail nor a newer save skips the rebuild, so its line art is
    // not fetched just to show the catalogue image. The line art supplies the width and height for
    // the rebuild.
    if (!saved && (onDisk || stale)) {
        const std::shared_ptr<platform::Sprite> lineArt = m_controller->GetLevelSprite(level);
        if (lineArt != nullptr && lineArt->texture != nullptr) {
            saved = m_textureSave->RebuildThumbnail(
                game, level, {lineArt->texture->GetWidth(), lineArt->texture->GetHeight()});
        }
    }
    if (!saved) {
        image.SetSprite(m_controller->GetLevelThumb(level));
        return;
    }
    auto texture = std::make_shared<platform::Texture>(std::move(*saved));
    const std::shared_ptr<platform::Sprite>& current = image.GetSprite();
    // Copied by value, since SetSprite below replaces the sprite it comes from. A slot with no
    // sprite yet uses the whole texture.
    const platform::Rect rect = current != nullptr
                                    ? current->rect
                                    : platform::Rect{0.0f, 0.0f, static_cast<float>(texture->GetWidth()),
                                                     static_cast<float>(texture->GetHeight())};
    GetRuntime()->GetLog().Info(
        std::to_string(texture->GetWidth()) + ", " + std::to_string(texture->GetHeight()) + " -- " +
        std::to_string(static_cast<int>(rect.width)) + "," + std::to_string(static_cast<int>(rect.height)));
    auto sprite = std::make_shared<platform::Sprite>();
    // The texture pointer is empty after this move, so its size has to be read above.
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = {0.0f, 0.0f};
    sprite->name = ColoringSaveTexture::FileName(ColoringSaveTexture::kThumbnailPrefix, game, level);
    image.SetSprite(std::move(sprite));
}

void ColoringLevelSelectPages::NextPage() {
    ButtonPress(*m_next);
}

void ColoringLevelSelectPages::PrevPage() {
    ButtonPress(*m_prev);
}

void ColoringLevelSelectPages::UpdatePages(float dt) {
    m_tweener.Update(dt);
    // Home dereferences m_home, so without that button Escape does nothing here. While the rate
    // popup takes the back key, the page leaves it alone.
    if (m_home != nullptr && GetRuntime()->GetInput().GetKeyDown(platform::Key::Escape) &&
        !RateGameSystem::PopupTakesBackKey()) {
        Home();
    }
}

void ColoringLevelSelectPages::Home() {
    // The move to the menu is asked for first, inside ButtonPress, and the interstitial after it.
    ButtonPress(*m_home);
    Vantor::Monetization::RequestInterstitial(*this);
}

void ColoringLevelSelectPages::ToGame(const std::string& level) {
    m_controller->OnPlaySound("levelselect");
    m_controller->ToGame(level);
}

void ColoringLevelSelectPages::PrepareGame(const std::string& level) {
    m_controller->PrepareGame(level);
}

// The node's name picks the action, so renaming a button in the scene leaves it with the feedback
// alone.
void ColoringLevelSelectPages::ButtonPress(platform::RectTransform& button) {
    PlayButtonFeedback(m_tweener, button);
    const std::string& name = button.GetNode().GetName();
    if (name == "NextButton") {
        m_controller->OnPlaySound("levelpageselect");
        SetPlaceholder(true);
    } else if (name == "PrevButton") {
        m_controller->OnPlaySound("levelpageselect");
        SetPlaceholder(false);
    } else if (name == "Home") {
        m_controller->OnPlaySound("pop");
        m_controller->ToMenu();
    }
}

// The group and the page number both change before RenderPage, which reads them. Pages wrap: with
// 3 pages, next from 3 gives 1 and previous from 1 gives 3. A single page still swaps groups and
// is drawn again.
void ColoringLevelSelectPages::SetPlaceholder(bool isNext) {
    if (m_placeholder1->IsActiveSelf()) {
        m_placeholder2->SetActive(true);
        m_placeholder1->SetActive(false);
        m_activePlaceholder = 1;
    } else {
        m_placeholder2->SetActive(false);
        m_placeholder1->SetActive(true);
        m_activePlaceholder = 0;
    }
    if (isNext) {
        m_currentPage = m_currentPage + 1 > m_totalPage ? 1 : m_currentPage + 1;
    } else {
        m_currentPage = m_currentPage == 1 ? m_totalPage : m_currentPage - 1;
    }
    RenderPage();
}

} // namespace Mirabeck::Coloring
