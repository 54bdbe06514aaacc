#pragma once

namespace platform {
class Component;
}

namespace Vantor::Monetization {

// Tells the advertising package that an interstitial would fit now, just before a scene change. Nothing
// waits for it and no result is looked at; whether one shows is the package's decision.
void RequestInterstitial(platform::Component& requester);

} // namespace Vantor::Monetization
