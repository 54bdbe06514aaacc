/*
 * Hands the eight component types to the registry it is given, one Register call per type, and
 * keeps nothing itself; a new component type needs its own include and its own call here.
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
    registry.Register<TweenMove>();
    registry.Register<TweenScale>();
    registry.Register<TweenRotation>();
    registry.Register<TweenFade>();
    registry.Register<TweenColor>();
    registry.Register<TweenNumber>();
    registry.Register<TweenSpriteAnim>();
    registry.Register<TweenChainer>();
}

} // namespace Vantor::Tween
