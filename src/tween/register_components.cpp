/*
 * Binds the tween component types to string names in the registry the caller passes in; nothing is
 * kept here.
 */
#include "tween/register_components.hpp"

#include "platform/scene/component_registry.hpp"
#include "tween/tween_chainer.hpp"
#include "tween/tween_fade.hpp"
#include "tween/tween_number.hpp"
#include "tween/tween_sprite_anim.hpp"
#include "tween/tween_step_components.hpp"

namespace Vantor::Tween {

void RegisterComponents(platform::ComponentRegistry& registry) {
    // Scene files refer to these strings, so changing one breaks the link to scenes already saved
    // under the old name.
    registry.Register<TweenMove>("TweenMove");
    registry.Register<TweenScale>("TweenScale");
    registry.Register<TweenRotation>("TweenRotation");
    registry.Register<TweenFade>("TweenFade");
    registry.Register<TweenColor>("TweenColor");
    registry.Register<TweenNumber>("TweenNumber");
    registry.Register<TweenSpriteAnim>("TweenSpriteAnim");
    registry.Register<TweenChainer>("TweenChainer");
}

} // namespace Vantor::Tween
