/*
 * Plays the press animation by setting the small scale directly and tweening back from there.
 */
#include "coloring/game/button_feedback.hpp"

#include "platform/core/rect_transform.hpp"
#include "tween/c_tween_chainer.hpp"
#include "tween/c_tween_scale.hpp"
#include "util/rect_transform_extensions.hpp"

#include <memory>

namespace Mirabeck::Coloring {

namespace {
constexpr float kPressedScale = 0.9f;
constexpr float kSpringBackSeconds = 0.05f;
} // namespace

void PlayButtonFeedback(Vantor::Tween::CTweenChainer& tweener, platform::RectTransform& button,
                        const Vantor::Tween::OnCompleteCallback& then) {
    Vantor::RectTransformExtensions::SetScale(button, {kPressedScale, kPressedScale});
    // Both scales are absolute, so pressing again in mid-spring gives 0.9 and not 0.81, and a
    // button ends at 1 whatever its scale was before.
    auto springBack = std::make_shared<Vantor::Tween::CTweenScale>(
        "tw_touch", button.GetNode(), platform::Vector2{1.0f, 1.0f}, kSpringBackSeconds, 0.0f,
        Vantor::Tween::Easing::Linear);
    tweener.PlayOnly({springBack}, then);
}

} // namespace Mirabeck::Coloring
