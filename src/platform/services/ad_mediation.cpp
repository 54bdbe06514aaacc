/*
 * Each request updates the flag it concerns, if there is one, and then passes through Record.
 * Repeated calls are recorded again, even when the flag does not change.
 */
#include "platform/services/ad_mediation.hpp"

namespace platform {

void AdMediation::Record(std::string request) {
    // Logging comes first because the move below gives the text away.
    m_log.Info("ads: " + request);
    m_requests.push_back(std::move(request));
}

void AdMediation::Initialize() {
    m_initialized = true;
    Record("initialize");
}

void AdMediation::ShowBanner(BannerPosition position, BannerSize size) {
    m_bannerShown = true;
    Record(std::string("show banner ") + (position == BannerPosition::Bottom ? "bottom" : "top") +
           (size == BannerSize::Smart ? " smart" : " standard"));
}

void AdMediation::HideBanner() {
    m_bannerShown = false;
    Record("hide banner");
}

void AdMediation::ShowInterstitial() {
    Record("show interstitial");
}

} // namespace platform
