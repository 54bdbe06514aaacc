#pragma once

#include "platform/core/component.hpp"
#include "ui/gesture_handler.hpp"

#include <optional>

namespace Vantor::UI {

// Lets its element be dragged by the finger, in canvas units, drawn above its siblings from the start of
// each drag.
class UIDraggable final : public platform::Component {
public:
    std::string_view TypeName() const override { return "UIDraggable"; }
    void OnCreate() override;

private:
    void OnStartSwipe(SwipeEventData ev);
    void OnSwiping(SwipeEventData ev);

    std::optional<CGestureHandler> m_gestureHandler;
};

} // namespace Vantor::UI
