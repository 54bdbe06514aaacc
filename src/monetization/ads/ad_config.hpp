#pragma once

#include "platform/core/fields.hpp"

#include <string>

namespace Vantor::Monetization {

// Per-network settings of the advertising package, kept as scene data for whoever configures the package.
// The game itself reads none of them. The getters give the identifier the running platform uses (Android).

struct BannerAdConfig {
    std::string m_appIdIos;
    std::string m_appIdAndroid;
    std::string m_unitIdIos;
    std::string m_unitIdAndroid;

    const std::string& GetAppId() const { return m_appIdAndroid; }
    const std::string& GetUnitId() const { return m_unitIdAndroid; }

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_appIdIos", m_appIdIos);
        platform::Field(v, "m_appIdAndroid", m_appIdAndroid);
        platform::Field(v, "m_unitIdIos", m_unitIdIos);
        platform::Field(v, "m_unitIdAndroid", m_unitIdAndroid);
    }
};

// An interstitial or rewarded unit (or a network's game identifier): identifiers per platform, its place
// in the package's show order and whether the package preloads it. A network with one identifier for
// both platforms sets both to it.
struct PlacementAdConfig {
    std::string m_idIos;
    std::string m_idAndroid;
    int m_showOrder = 0;
    bool m_shouldLoad = true;

    const std::string& GetId() const { return m_idAndroid; }

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_idIos", m_idIos);
        platform::Field(v, "m_idAndroid", m_idAndroid);
        platform::Field(v, "m_showOrder", m_showOrder);
        platform::Field(v, "m_shouldLoad", m_shouldLoad);
    }
};

} // namespace Vantor::Monetization
