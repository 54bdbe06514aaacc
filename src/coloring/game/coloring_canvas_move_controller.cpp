/*
 * Pans the picture frame by the distance the finger moved since the last drag event. Each handler
 * given to AddSwipeListeners feeds the same three callbacks, which share m_movement as the last
 * finger point. Move clamps the result, writes it to the frame and refreshes the edges in the
 * shared size data.
 */
#include "coloring/game/coloring_canvas_move_controller.hpp"

#include "coloring/game/coloring_level.hpp"
#include "platform/core/rect_transform.hpp"
#include "ui/gesture_handler.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Mirabeck::Coloring {

namespace RTE = Vantor::RectTransformExtensions;
using Vantor::UI::SwipeEventData;

ColoringCanvasMoveController::ColoringCanvasMoveController() = default;
ColoringCanvasMoveController::~ColoringCanvasMoveController() = default;

void ColoringCanvasMoveController::InitMoveController(ColoringLevel& controller) {
    m_swipeHandler = std::make_unique<Vantor::UI::CGestureHandler>(GetNode());
    m_swipeHandler->SetDraggable();
    AddSwipeListeners(*m_swipeHandler);
    m_controller = &controller;
    m_movement = {};
}

void ColoringCanvasMoveController::AddSwipeListeners(Vantor::UI::CGestureHandler& handler) {
    handler.GetOnStartSwipeListeners().Add(
        Vantor::UI::OnStartSwipe::Bind<&ColoringCanvasMoveController::OnStartSwipe>(*this));
    handler.GetOnSwipingListeners().Add(
        Vantor::UI::OnSwiping::Bind<&ColoringCanvasMoveController::OnSwiping>(*this));
    handler.GetOnEndSwipeListeners().Add(
        Vantor::UI::OnEndSwipe::Bind<&ColoringCanvasMoveController::OnEndSwipe>(*this));
}

void ColoringCanvasMoveController::OnStartSwipe(SwipeEventData ev) {
    m_movement = GetRectTransform().ScreenPointToLocalPoint(ev.Pos);
}

void ColoringCanvasMoveController::OnSwiping(SwipeEventData ev) {
    const platform::Vector2 point = GetRectTransform().ScreenPointToLocalPoint(ev.Pos);
    if (!m_controller->GetIsPinch()) {
        const platform::RectTransform& frame = *m_controller->GetMainCanvasSize().m_mainCanvas;
        Move(RTE::X(frame) + (point.x - m_movement.x), RTE::Y(frame) + (point.y - m_movement.y));
    }
    // The point is followed during a pinch too, so a drag that goes on afterwards starts from the
    // current finger position and the frame does not jump.
    m_movement = point;
}

void ColoringCanvasMoveController::OnEndSwipe(SwipeEventData ev) {
    (void)ev;
    m_movement = {};
}

void ColoringCanvasMoveController::Move(float x, float y) {
    ColoringCanvasSizeData& size = m_controller->GetMainCanvasSize();
    const float a = size.m_w * 0.5f;
    const float b = size.m_h * 0.5f;
    // With a start width of 400 and a current width of 800, a is 400 and screen_halfw 200, so x
    // stays within -200 to 200: at x = 250 the left edge, -150, lies inside -200, and x becomes
    // 200.
    if (x - a > -size.screen_halfw) {
        x = a - size.screen_halfw;
    } else if (x + a < size.screen_halfw) {
        x = size.screen_halfw - a;
    }
    if (y - b > -size.screen_halfh) {
        y = b - size.screen_halfh;
    } else if (y + b < size.screen_halfh) {
        y = size.screen_halfh - b;
    }
    RTE::SetX(*size.m_mainCanvas, x);
    RTE::SetY(*size.m_mainCanvas, y);
    size.ResetBorder(x, y);
}

// The argument is not used: Move takes the extents from the size data, which must already hold the
// new size.
void ColoringCanvasMoveController::SetScale(platform::Vector2 scale) {
    (void)scale;
    const platform::RectTransform& frame = *m_controller->GetMainCanvasSize().m_mainCanvas;
    Move(RTE::X(frame), RTE::Y(frame));
}

} // namespace Mirabeck::Coloring
