/*
 * Forwards the request to the runtime's ad mediation, and does nothing when the requester has no
 * runtime.
 */
#include "monetization/ads/ad_placement.hpp"

#include "platform/core/component.hpp"
#include "platform/scene/runtime.hpp"

namespace Vantor::Monetization {

void RequestInterstitial(platform::Component& requester) {
    if (platform::Runtime* runtime = requester.GetRuntime()) {
        runtime->GetAdMediation().ShowInterstitial();
    }
}

} // namespace Vantor::Monetization
