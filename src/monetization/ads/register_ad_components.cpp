/*
 * Adds the three banner behaviour types to the registry passed in; the function itself keeps no
 * state and returns nothing.
 */
#include "monetization/ads/register_ad_components.hpp"

#include "monetization/ads/banner_behaviours.hpp"
#include "platform/scene/component_registry.hpp"

namespace Vantor::Monetization {

void RegisterAdComponents(platform::ComponentRegistry& registry) {
    registry.Register<BannerInitShow>();
    registry.Register<BannerShow>();
    registry.Register<BannerHide>();
}

} // namespace Vantor::Monetization
