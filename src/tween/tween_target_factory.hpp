#pragma once

#include "tween/tween_target.hpp"

#include <array>
#include <memory>

namespace platform {
class Node;
}

namespace Vantor::Tween {

namespace detail {
using CreateTarget = std::unique_ptr<TweenTarget> (*)(platform::Node& go);
// Image, CanvasGroup, RectTransform and Text, in TargetType order. A creation gives null when the node
// lacks the element; only the canvas group is added when missing.
extern const std::array<CreateTarget, 4> kTargetCreators;
} // namespace detail

// Makes the target of a TargetType for a node, seen as a target of the holder type T.
template <class T> class TweenTargetFactory {
public:
    // A new target each call; null when the type does not support T or the node lacks the element.
    std::unique_ptr<ITweenTarget<T>> Create(TargetType targetType, platform::Node& go) const {
        const auto index = static_cast<std::size_t>(targetType);
        if (index >= m_targets.size()) {
            return nullptr;
        }
        std::unique_ptr<TweenTarget> target = m_targets[index](go);
        if (dynamic_cast<ITweenTarget<T>*>(target.get()) == nullptr) {
            return nullptr;
        }
        return std::unique_ptr<ITweenTarget<T>>(dynamic_cast<ITweenTarget<T>*>(target.release()));
    }

private:
    const std::array<detail::CreateTarget, 4>& m_targets = detail::kTargetCreators;
};

} // namespace Vantor::Tween
