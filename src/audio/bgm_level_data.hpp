#pragma once

#include "platform/core/fields.hpp"

#include <string>
#include <utility>
#include <vector>

namespace Vantor::Audio {

// One music track of a scene's playlist.
struct BgmLevelData {
    BgmLevelData() = default;
    BgmLevelData(std::string name, int loopCount, bool isFadeOnStart, float fadeSpeed)
        : m_name(std::move(name)), m_loopCount(loopCount), m_isFadeOnStart(isFadeOnStart),
          m_fadeSpeed(fadeSpeed) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_name", m_name);
        platform::Field(v, "m_loopCount", m_loopCount);
        platform::Field(v, "m_isFadeOnStart", m_isFadeOnStart);
        platform::Field(v, "m_fadeSpeed", m_fadeSpeed);
    }

    std::string m_name;
    // Number of plays; negative holds the playlist on this track.
    int m_loopCount = 0;
    bool m_isFadeOnStart = false;
    // Volume units per second.
    float m_fadeSpeed = 0.0f;
};

// The playlist of one scene.
struct BgmLevelsData {
    void VisitFields(platform::FieldVisitor& v) { platform::Field(v, "m_bgmLevels", m_bgmLevels); }

    std::vector<BgmLevelData> m_bgmLevels;
};

} // namespace Vantor::Audio
