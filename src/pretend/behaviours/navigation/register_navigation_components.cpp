/*
 * Makes the navigation behaviours known to the component registry by their types.
 */
#include "pretend/behaviours/navigation/register_navigation_components.hpp"

#include "platform/scene/component_registry.hpp"
#include "pretend/behaviours/navigation/ptd_navigator_scene.hpp"
#include "pretend/behaviours/navigation/ptd_rate_game_counter.hpp"
#include "pretend/behaviours/navigation/ptd_show_rate_game.hpp"
#include "pretend/behaviours/navigation/url_button.hpp"

namespace Vantor::Pretend {

// A behaviour added to this group needs its own Register call here, besides the include above,
// before scene files can use it.
void RegisterNavigationComponents(platform::ComponentRegistry& registry) {
    registry.Register<PtdNavigatorScene>();
    registry.Register<PtdRateGameCounter>();
    registry.Register<PtdShowRateGame>();
    registry.Register<UrlButton>();
}

} // namespace Vantor::Pretend
