/*
 * Checks which requests reach the runtime's ad mediation, read back as a list of strings in call
 * order. The banner components are added to a node before the first frame and must make their
 * calls once the scene starts. The interstitial helper is called directly and must pass on each
 * request.
 */
#include "monetization/ads/ad_placement.hpp"
#include "monetization/ads/banner_behaviours.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Requests = std::vector<std::string>;

struct BannerCase {
    const char* name;
    // Adds the component under test; a function, because the component type differs from case to
    // case.
    std::function<void(platform::Node&)> add;
    Requests requests;
};

class BannerBehaviours : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerBehaviours, MakeTheirOneCallWhenTheSceneStarts) {
    testsupport::TestRuntime runtime{testsupport::FixturePath("game")};
    platform::Node& node = runtime->CreateNode("Ads");
    GetParam().add(node);
    EXPECT_TRUE(runtime->GetAdMediation().GetRequests().empty()) << "nothing before the first frame";
    // Three frames rather than one, so a component that repeated its call on every frame would
    // leave extra entries in the list.
    runtime.Step(3);
    EXPECT_EQ(runtime->GetAdMediation().GetRequests(), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, BannerBehaviours,
    ::testing::Values(
        BannerCase{"InitShow",
                   [](platform::Node& n) { n.AddComponent<Vantor::Monetization::BannerInitShow>(); },
                   {"initialize", "show banner bottom smart"}},
        BannerCase{"Show",
                   [](platform::Node& n) { n.AddComponent<Vantor::Monetization::BannerShow>(); },
                   {"show banner bottom smart"}},
        BannerCase{"Hide",
                   [](platform::Node& n) { n.AddComponent<Vantor::Monetization::BannerHide>(); },
                   {"hide banner"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AdPlacement, AnInterstitialIsAskedForEveryTimeWithoutConditions) {
    testsupport::TestRuntime runtime{testsupport::FixturePath("game")};
    auto& requester = runtime->CreateNode("Button").AddComponent<testsupport::Probe>();
    Vantor::Monetization::RequestInterstitial(requester);
    // Asked twice in a row with no frame between, so a cooldown or a merging of equal requests
    // would show as a shorter list.
    Vantor::Monetization::RequestInterstitial(requester);
    EXPECT_EQ(runtime->GetAdMediation().GetRequests(), (Requests{"show interstitial", "show interstitial"}));
    // Asking does not initialise mediation as a side effect.
    EXPECT_FALSE(runtime->GetAdMediation().IsInitialized());
}

} // namespace
