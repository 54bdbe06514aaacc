#pragma once

#include "platform/core/component.hpp"

namespace Vantor::Monetization {

// Scene behaviours that switch the banner once, when their scene starts. The banner always sits at the
// bottom in the package's smart size (full width, height chosen for the device).

// Starts the advertising package, then shows the banner.
class BannerInitShow final : public platform::Component {
public:
    std::string_view TypeName() const override { return "BannerInitShow"; }
    void OnStart() override;
};

class BannerShow final : public platform::Component {
public:
    std::string_view TypeName() const override { return "BannerShow"; }
    void OnStart() override;
};

class BannerHide final : public platform::Component {
public:
    std::string_view TypeName() const override { return "BannerHide"; }
    void OnStart() override;
};

} // namespace Vantor::Monetization
