#pragma once

#include "platform/core/fields.hpp"

#include <array>
#include <string_view>

namespace Vantor::Tween {

// Which element of a node a tween reads and writes. Stored in scene data.
enum class TargetType : int { Image = 0, CanvasGroup = 1, RectTransform = 2, Text = 3 };

// Reads one property of a UI element into a value holder and writes it back. T is the holder's tag type.
template <class T> class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Stores the element's current values in data and returns it.
    virtual T& GetTargetData(T& data) = 0;
    virtual void SetTargetData(const T& data) = 0;
};

// The common base of the target classes, through which the factory hands them out.
class TweenTarget {
public:
    virtual ~TweenTarget() = default;
};

} // namespace Vantor::Tween

template <> struct platform::EnumNames<Vantor::Tween::TargetType> {
    static constexpr std::array<std::string_view, 4> names{"Image", "CanvasGroup", "RectTransform", "Text"};
};
