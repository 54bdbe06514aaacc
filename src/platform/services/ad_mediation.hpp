#pragma once

#include "platform/core/log.hpp"

#include <string>
#include <vector>

namespace platform {

enum class BannerPosition { Bottom, Top };
enum class BannerSize { Smart, Standard };

// Stand-in for the advertising package: shows nothing, records and logs every request so that the game's
// ad moments can be tested.
class AdMediation {
public:
    explicit AdMediation(Log& log) : m_log(log) {}

    void Initialize();
    void ShowBanner(BannerPosition position = BannerPosition::Bottom, BannerSize size = BannerSize::Smart);
    void HideBanner();
    void ShowInterstitial();

    bool IsInitialized() const { return m_initialized; }
    bool IsBannerShown() const { return m_bannerShown; }
    // Every request in order: "initialize", "show banner bottom smart", "hide banner", "show interstitial".
    const std::vector<std::string>& GetRequests() const { return m_requests; }

private:
    void Record(std::string request);

    Log& m_log;
    std::vector<std::string> m_requests;
    bool m_initialized = false;
    bool m_bannerShown = false;
};

} // namespace platform
