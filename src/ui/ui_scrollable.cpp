/*
 * Derives a horizontal range from the canvas and reference widths, and clamps each swipe step to
 * it.
 */
#include "ui/ui_scrollable.hpp"

#include "platform/core/rect_transform.hpp"
#include "util/math_extensions.hpp"
#include "util/rect_transform_extensions.hpp"

#include <cmath>

namespace Vantor::UI {

namespace RTE = RectTransformExtensions;

void UIScrollable::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_reference", m_reference);
}

void UIScrollable::OnStart() {
    m_rectTransform = &GetRectTransform();
    m_rootTransform = &m_rectTransform->GetRootTransform();
    m_swipeHandler.emplace(GetNode());
    m_swipeHandler->SetDraggable();
    m_swipeHandler->GetOnSwipingListeners().Add(UI::OnSwiping::Bind<&UIScrollable::OnSwiping>(*this));
}

void UIScrollable::OnUpdate(float) {
    UpdateLimit();
}

void UIScrollable::UpdateLimit() {
    const float rootWidth = RTE::Width(*m_rootTransform);
    // m_rootWidth starts at 0, so the first update with a real width gets past this check.
    if (platform::Approximately(rootWidth, m_rootWidth)) {
        return;
    }
    m_rootWidth = rootWidth;
    const float h = std::fabs(RTE::Width(*m_reference) - rootWidth) * 0.5f;
    const float x = RTE::X(*m_reference);
    // With a reference 1600 wide at x 50 and a canvas 1000 wide, h is 300, so left is 250, right
    // is 350 and the element may move from -350 to 250.
    m_left = h - x;
    m_right = h + x;
    RTE::SetX(*m_rectTransform, m_left);
}

void UIScrollable::OnSwiping(SwipeEventData ev) {
    // A swipe moves the element without a glide after it.
    m_delta = RTE::GetScaledPos(*m_rectTransform, ev.Delta);
    RTE::SetX(*m_rectTransform,
              MathExtensions::Clamp(RTE::X(*m_rectTransform) + m_delta.x, -m_right, m_left));
}

} // namespace Vantor::UI
