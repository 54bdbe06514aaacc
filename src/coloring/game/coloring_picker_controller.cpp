/*
 * Builds one node per palette page from a template, tracks the selected swatch and slides between
 * pages. InitColorPicker has to run first: it stores the level controller and fills
 * m_colorSelectionPage and m_colorPick, which share their page index with the palette data. A
 * button press goes through ButtonPress and SetPage to two MoveAnim calls, while m_selectLock
 * refuses further presses. The shown page and the page of the selected colour are kept apart, so
 * flipping leaves the selection alone.
 */
#include "coloring/game/coloring_picker_controller.hpp"

#include "coloring/game/button_binding.hpp"
#include "coloring/game/button_feedback.hpp"
#include "coloring/game/color_pick.hpp"
#include "coloring/game/color_selection_data.hpp"
#include "coloring/game/coloring_level.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "tween/c_tween_move.hpp"
#include "ui/gesture_handler.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>
#include <charconv>

namespace Mirabeck::Coloring {

namespace RTE = Vantor::RectTransformExtensions;

namespace {
constexpr float kPageSlideSeconds = 0.1f;
} // namespace

// Defaulted here because the header only forward-declares CGestureHandler, and destroying the
// unique_ptr members needs the complete type.
ColoringPickerController::ColoringPickerController() = default;
ColoringPickerController::~ColoringPickerController() = default;

void ColoringPickerController::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_selectorGroup", m_selectorGroup);
    platform::Required(v, "m_data", m_data);
    platform::Required(v, "m_selectorArea", m_selectorArea);
    platform::Required(v, "m_next", m_next);
    platform::Required(v, "m_prev", m_prev);
}

void ColoringPickerController::InitColorPicker(ColoringLevel& controller) {
    m_controller = &controller;
    m_colorSelectionPage.clear();
    m_colorPick.clear();
    m_tweener.Add(m_next->GetNode(), true);
    m_tweener.Add(m_prev->GetNode(), true);
    m_buttonHandlers.push_back(BindButton(m_next->GetNode(), [this] { NextPage(); }));
    m_buttonHandlers.push_back(BindButton(m_prev->GetNode(), [this] { PrevPage(); }));

    m_maxColorAPage = -1;
    for (const ColorSelectionPage& palettePage : m_data->m_colorSelectionData) {
        platform::Result<platform::Node*> made =
            GetRuntime()->Instantiate(m_selectorGroup, &m_selectorArea->GetNode());
        if (!made) {
            GetRuntime()->GetLog().Error("colour page: " + made.ErrorMessage());
            // Stopping instead of skipping keeps page i in both vectors paired with palette entry
            // i; pages already built stay usable.
            break;
        }
        platform::Node& page = *made.Value();
        RTE::SetPos(page.GetRectTransform(), platform::Vector2{0.0f, 0.0f});
        RTE::SetScale(page.GetRectTransform(), platform::Vector2{1.0f, 1.0f});
        std::vector<ColorPick*> picks = page.GetComponentsInChildren<ColorPick>(true);
        // The first page's swatch count stands for all pages, as they come from one template. It
        // must be set before InitialisedCount is called below, which caps with it.
        if (m_maxColorAPage == -1) {
            m_maxColorAPage = static_cast<int>(picks.size());
        }
        page.SetActive(false);
        m_colorSelectionPage.push_back(&page.GetRectTransform());
        m_colorPick.push_back(std::move(picks));
        const std::size_t built = m_colorPick.size() - 1;
        for (int j = 0; j < InitialisedCount(built); ++j) {
            m_colorPick[built][static_cast<std::size_t>(j)]->InitColorPick(
                *this, palettePage.m_colors[static_cast<std::size_t>(j)]);
        }
    }

    // Swatch 0 of page 0 has to be the recorded selection before CheckColor("1"), which first
    // deselects the recorded one.
    m_selectedColorIndex = 0;
    m_selectedColorPage = 0;
    m_selectedPage = 0;
    m_maxPage = static_cast<int>(m_colorSelectionPage.size()) - 1;
    if (m_colorSelectionPage.empty()) {
        return;
    }
    m_colorSelectionPage[0]->GetNode().SetActive(true);
    CheckColor("1");
}

void ColoringPickerController::OnPickedColor(std::string_view index) {
    m_controller->OnPlaySound("pickcolor");
    CheckColor(index);
}

void ColoringPickerController::NextPage() {
    ButtonPress(*m_next);
}

void ColoringPickerController::PrevPage() {
    ButtonPress(*m_prev);
}

void ColoringPickerController::ButtonPress(platform::RectTransform& button) {
    // Without a single page (an empty palette, or a page template that failed to load) there is nothing to
    // flip.
    if (m_selectLock || m_colorSelectionPage.empty()) {
        return;
    }
    // Taken before the slide starts and released in MoveAnim, so a second press cannot start from
    // positions halfway through a slide.
    m_selectLock = true;
    m_controller->OnPlaySound("colorpageselect");
    PlayButtonFeedback(m_tweener, button, [] {});
    const std::string& name = button.GetNode().GetName();
    if (name == "ButtonNext") {
        SetPage(true);
    } else if (name == "ButtonPrev") {
        SetPage(false);
    }
}

// The index is the 1-based number of a swatch on the shown page, as text: "3" selects swatch 2 and
// colour 2 of that page. Text such as "3a", or a number past InitialisedCount, changes nothing.
void ColoringPickerController::CheckColor(std::string_view index) {
    int n = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), n);
    const auto shown = static_cast<std::size_t>(m_selectedPage);
    // Swatch names come from the page template; one that names no colour of the shown page selects nothing.
    if (error != std::errc{} || end != index.data() + index.size() || n < 1 || n > InitialisedCount(shown)) {
        return;
    }
    // The old selection may sit on a page that is no longer shown, so it is found by its own page
    // index.
    if (m_selectedColorIndex >= 0) {
        m_colorPick[static_cast<std::size_t>(m_selectedColorPage)]
                   [static_cast<std::size_t>(m_selectedColorIndex)]
                       ->SetSelected(false);
    }
    m_selectedColorIndex = n - 1;
    m_selectedColorPage = m_selectedPage;
    m_colorPick[shown][static_cast<std::size_t>(m_selectedColorIndex)]->SetSelected(true);
    const platform::Color color =
        m_data->m_colorSelectionData[shown].m_colors[static_cast<std::size_t>(n - 1)];
    // The palette's alpha is dropped; the chosen colour is opaque.
    m_selectedColor = {color.r, color.g, color.b, 1.0f};
}

float ColoringPickerController::PageSpacing() const {
    return m_selectorArea->GetRect().width;
}

// Wraps at both ends: with four pages m_maxPage is 3, so next from 3 gives 0 and previous from 0
// gives 3.
void ColoringPickerController::SetPage(bool isNext) {
    int page = 0;
    if (isNext) {
        page = m_selectedPage + 1 > m_maxPage ? 0 : m_selectedPage + 1;
    } else {
        page = m_selectedPage - 1 < 0 ? m_maxPage : m_selectedPage - 1;
    }
    platform::RectTransform& incoming = *m_colorSelectionPage[static_cast<std::size_t>(page)];
    platform::RectTransform& outgoing = *m_colorSelectionPage[static_cast<std::size_t>(m_selectedPage)];
    incoming.GetNode().SetActive(true);
    // Must precede MoveAnim, which starts from the current position. With an area 800 wide, next
    // takes the incoming page from 800 to 0 and the outgoing one from 0 to -800.
    RTE::SetX(incoming, isNext ? PageSpacing() : -PageSpacing());
    // Switched before the slide ends, so a swatch number is already looked up on the incoming
    // page.
    m_selectedPage = page;
    MoveAnim(incoming, isNext, true);
    MoveAnim(outgoing, isNext, false);
}

void ColoringPickerController::MoveAnim(platform::RectTransform& colorPage, bool isMoveLeft, bool isActive) {
    const platform::Vector2 from = RTE::Pos(colorPage);
    const platform::Vector2 to{from.x + (isMoveLeft ? -PageSpacing() : PageSpacing()), from.y};
    auto slide = std::make_shared<Vantor::Tween::CTweenMove>(
        "tw_movePage", colorPage.GetNode(), to, kPageSlideSeconds, Vantor::Tween::Easing::Linear);
    platform::Node* page = &colorPage.GetNode();
    m_tweener.PlayOnly({slide}, [this, page, isActive] {
        if (isActive) {
            page->SetActive(true);
            m_selectLock = false;
        }
    });
}

// Swatches and colours can differ in number, and only complete pairs are used: with 10 swatches,
// 12 colours give 10 and 8 colours give 8.
int ColoringPickerController::InitialisedCount(std::size_t page) const {
    const auto colors = static_cast<int>(m_data->m_colorSelectionData[page].m_colors.size());
    return std::min(colors, m_maxColorAPage);
}

void ColoringPickerController::OnSelectedTexture(int selectedTexture) {
    if (selectedTexture < 0 || selectedTexture > 2) {
        return;
    }
    // At most one flag is true and both are passed on, so a new style clears the old one and 0
    // clears both. Hidden pages are updated too, so a flip needs no refresh.
    const bool glitter = selectedTexture == 1;
    const bool pencil = selectedTexture == 2;
    for (std::size_t page = 0; page < m_colorPick.size(); ++page) {
        for (int j = 0; j < InitialisedCount(page); ++j) {
            ColorPick& pick = *m_colorPick[page][static_cast<std::size_t>(j)];
            pick.SetTextureGlitter(glitter);
            pick.SetTexturePencil(pencil);
        }
    }
}

} // namespace Mirabeck::Coloring
