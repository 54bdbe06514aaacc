/*
 * Fills the component registry by calling one registration function per module, from the engine
 * parts to the game's own screens and the rating and advert parts. It keeps no state of its own.
 * RunGame calls it once, after the runtime exists and before the first scene loads, so the types
 * are known by the time a scene can name them.
 */
#include "app/components.hpp"

#include "audio/register_components.hpp"
#include "capture/register_components.hpp"
#include "coloring/game/register_game_components.hpp"
#include "coloring/menu/register_menu_components.hpp"
#include "coloring/register_components.hpp"
#include "coloring/sticker/register_sticker_components.hpp"
#include "core/register_components.hpp"
#include "monetization/ads/register_ad_components.hpp"
#include "monetization/rate/register_rate_components.hpp"
#include "platform/scene/component_registry.hpp"
#include "pretend/behaviours/navigation/register_navigation_components.hpp"
#include "pretend/core/register_components.hpp"
#include "tween/register_components.hpp"
#include "ui/register_components.hpp"

namespace app {

// A module whose components appear in a scene needs its call here.
void RegisterGameComponents(platform::ComponentRegistry& registry) {
    Vantor::Core::RegisterComponents(registry);
    Vantor::Tween::RegisterComponents(registry);
    Vantor::UI::RegisterComponents(registry);
    Vantor::Audio::RegisterComponents(registry);
    Mirabeck::Coloring::RegisterComponents(registry);
    Mirabeck::Coloring::RegisterGameComponents(registry);
    Mirabeck::Coloring::RegisterMenuComponents(registry);
    Mirabeck::Coloring::RegisterStickerComponents(registry);
    Vantor::Pretend::RegisterComponents(registry);
    Vantor::Pretend::RegisterNavigationComponents(registry);
    Vantor::Native::RegisterComponents(registry);
    RateGameSystem::RegisterComponents(registry);
    Vantor::Monetization::RegisterAdComponents(registry);
}

} // namespace app
