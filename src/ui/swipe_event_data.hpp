#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"

#include <array>
#include <string_view>

namespace Vantor::UI {

enum class SwipeAxis : int { Horizontal = 0, Vertical = 1 };

// One step of a swipe, in screen pixels.
struct SwipeEventData {
    // Movement since the previous pointer event.
    platform::Vector2 Delta;
    platform::Vector2 Pos;
    // Where the pointer went down.
    platform::Vector2 PressPos;

    // Vertical when the step is at least as tall as it is wide.
    int GetAxis() const;
    // Vertical: -sign(dy) (a step down counts as +1); horizontal: sign(dx).
    int GetDirection() const;
    platform::Vector2 GetTravel() const { return Pos - PressPos; }
};

} // namespace Vantor::UI

template <> struct platform::EnumNames<Vantor::UI::SwipeAxis> {
    static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};
