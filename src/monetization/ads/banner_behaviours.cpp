/*
 * Each component makes its banner call once, from OnStart, and does nothing without a runtime.
 */
#include "monetization/ads/banner_behaviours.hpp"

#include "platform/scene/runtime.hpp"

namespace Vantor::Monetization {

namespace {

void ShowBottomBanner(platform::AdMediation& ads) {
    ads.ShowBanner(platform::BannerPosition::Bottom, platform::BannerSize::Smart);
}

} // namespace

void BannerInitShow::OnStart() {
    if (platform::Runtime* runtime = GetRuntime()) {
        // Has to precede the banner call; BannerShow makes no such call itself.
        runtime->GetAdMediation().Initialize();
        ShowBottomBanner(runtime->GetAdMediation());
    }
}

void BannerShow::OnStart() {
    if (platform::Runtime* runtime = GetRuntime()) {
        ShowBottomBanner(runtime->GetAdMediation());
    }
}

void BannerHide::OnStart() {
    if (platform::Runtime* runtime = GetRuntime()) {
        runtime->GetAdMediation().HideBanner();
    }
}

} // namespace Vantor::Monetization
