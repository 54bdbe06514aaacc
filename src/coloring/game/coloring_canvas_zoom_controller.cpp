/*
 * Turns two touches into a zoom of the picture frame. UpdateTouches starts a pinch when either
 * finger lands, rescales when either moves, and reports the pinch state to the level. BeginPinch
 * records the pivot, finger distance and scale that Rescale measures against, so the order
 * matters.
 */
#include "coloring/game/coloring_canvas_zoom_controller.hpp"

#include "coloring/game/coloring_level.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "util/rect_transform_extensions.hpp"

#include <cmath>

namespace Mirabeck::Coloring {

namespace RTE = Vantor::RectTransformExtensions;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

void ColoringCanvasZoomController::InitZoomController(ColoringLevel& controller) {
    m_controller = &controller;
    // The frame pointer is cached, so the level's size data must be set up before this call.
    m_mainCanvas = controller.GetMainCanvasSize().m_mainCanvas;
}

void ColoringCanvasZoomController::UpdateZoomController(float dt) {
    (void)dt;
    if (platform::Runtime* runtime = GetRuntime()) {
        UpdateTouches(runtime->GetInput().GetTouches());
    }
}

void ColoringCanvasZoomController::UpdateTouches(std::span<const Touch> touches) {
    if (touches.size() != 2 || m_ignore) {
        // Only an empty touch list ends the pinch or lifts m_ignore. One finger left on the screen
        // changes neither, so it does not start panning.
        if (touches.empty()) {
            m_controller->IsPinch(false);
            m_ignore = false;
        }
        return;
    }
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        BeginPinch(a, b);
        if (m_ignore) {
            return;
        }
    } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
        Rescale(a, b);
    }
    m_controller->IsPinch(true);
}

void ColoringCanvasZoomController::BeginPinch(const Touch& a, const Touch& b) {
    const ColoringCanvasSizeData& size = m_controller->GetMainCanvasSize();
    const Vector2 localA = m_mainCanvas->ScreenPointToLocalPoint(a.position);
    const Vector2 localB = m_mainCanvas->ScreenPointToLocalPoint(b.position);
    // A finger at no number or infinitely far is outside too: it would carry NaN into the pivot.
    const auto within = [&](Vector2 p) {
        // p.y needs no finite check, since NaN and infinity fail the range comparisons.
        return std::isfinite(p.x) && p.y <= size.screen_halfh && p.y >= -size.screen_halfh;
    };
    if (!within(localA) || !within(localB)) {
        m_ignore = true;
        return;
    }
    const Vector2 centre = (localA + localB) * 0.5f;
    // Turns the midpoint into a 0 to 1 pivot: with a start width of 400, a centre.x of 100 gives
    // (100 + 200) / 400 = 0.75.
    m_anchoredPos = {(centre.x + size.screen_halfw) / size.screen_w,
                     (centre.y + size.screen_halfh) / size.screen_h};
    m_initialFingersDistance = Vector2::Distance(a.position, b.position);
    m_initialScale = RTE::Scale(*m_mainCanvas);
}

void ColoringCanvasZoomController::Rescale(const Touch& a, const Touch& b) {
    const float distance = Vector2::Distance(a.position, b.position);
    // Two fingers that began on one spot give no ratio yet: the pinch measures from where they first part.
    if (m_initialFingersDistance <= 0.0f) {
        m_initialFingersDistance = distance;
        m_initialScale = RTE::Scale(*m_mainCanvas);
        return;
    }
    // The ratio is taken from the start of the pinch, so rounding does not build up. From scale 2,
    // fingers going from 100 to 150 apart give 3; at 500 apart the result, 10, is held at 8.
    Vector2 scale = m_initialScale * (distance / m_initialFingersDistance);
    // A scale that is no number (fingers ever so far apart) falls back to the plain size, as one too small.
    if (!(scale.x >= 1.0f) || std::isnan(scale.y)) {
        scale = {1.0f, 1.0f};
    } else if (scale.x > m_maxScale) {
        scale = {m_maxScale, m_maxScale};
    }
    // SetPivot uses the stored size, so this call needs the old size and ResetPivot the new one.
    // With width 400, position 0 and pivot 0.75, x moves to 100; doubling the scale makes the
    // width 800, and ResetPivot moves x to -100. The pinched point stays at 100 throughout.
    SetPivot(m_anchoredPos);
    RTE::SetScale(*m_mainCanvas, scale);
    ColoringCanvasSizeData& size = m_controller->GetMainCanvasSize();
    const Vector2 position = m_mainCanvas->GetAnchoredPosition();
    size.Resize(position.x, position.y, size.screen_w * scale.x, size.screen_h * scale.y);
    ResetPivot();
    m_controller->OnScale(scale);
}

void ColoringCanvasZoomController::SetPivot(Vector2 targetPivot) {
    const ColoringCanvasSizeData& size = m_controller->GetMainCanvasSize();
    // Changing the pivot alone would shift the frame by the pivot difference times its displayed
    // size, so the position is moved to cancel that.
    const Vector2 delta = Vector2::Scale(m_mainCanvas->GetPivot() - targetPivot, {size.m_w, size.m_h});
    m_mainCanvas->SetPivot(targetPivot);
    m_mainCanvas->SetAnchoredPosition(m_mainCanvas->GetAnchoredPosition() - delta);
}

} // namespace Mirabeck::Coloring
