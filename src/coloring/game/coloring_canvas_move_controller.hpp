#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

#include <memory>

namespace Vantor::UI {
class CGestureHandler;
struct SwipeEventData;
} // namespace Vantor::UI

namespace Mirabeck::Coloring {

class ColoringLevel;

// One-finger pan of the picture frame, fed by drags on its own node and on the picture. The frame always
// keeps its start area covered: at scale 1 it cannot move, at scale s its centre moves at most (s - 1)
// half-extents each way. Nothing pans while a pinch is on.
class ColoringCanvasMoveController final : public platform::Component {
public:
    ColoringCanvasMoveController();
    ~ColoringCanvasMoveController() override;

    std::string_view TypeName() const override { return "ColoringCanvasMoveController"; }

    void InitMoveController(ColoringLevel& controller);
    // Sends the handler's swipes here.
    void AddSwipeListeners(Vantor::UI::CGestureHandler& handler);
    void UpdateGestureController(float dt) { (void)dt; }

    void OnStartSwipe(Vantor::UI::SwipeEventData ev);
    void OnSwiping(Vantor::UI::SwipeEventData ev);
    void OnEndSwipe(Vantor::UI::SwipeEventData ev);

    // Places the frame at (x, y), pulled back so that it covers its start area.
    void Move(float x, float y);
    // Re-clamps the frame where it is after its scale changed.
    void SetScale(platform::Vector2 scale);

private:
    ColoringLevel* m_controller = nullptr;
    std::unique_ptr<Vantor::UI::CGestureHandler> m_swipeHandler;
    platform::Vector2 m_movement;
};

} // namespace Mirabeck::Coloring
