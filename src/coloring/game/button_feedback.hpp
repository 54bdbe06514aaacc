#pragma once

#include "tween/on_complete_callback.hpp"

namespace platform {
class RectTransform;
}
namespace Vantor::Tween {
class CTweenChainer;
}

namespace Mirabeck::Coloring {

// The press feedback of every button of the colouring screens: the button shrinks to 0.9 at once and
// springs back to full size over 0.05 s (the scale tween "tw_touch", linear) through its screen's chainer;
// `then` runs once it has.
void PlayButtonFeedback(Vantor::Tween::CTweenChainer& tweener, platform::RectTransform& button,
                        const Vantor::Tween::OnCompleteCallback& then = {});

} // namespace Mirabeck::Coloring
