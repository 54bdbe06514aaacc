#pragma once

#include "platform/core/fields.hpp"

#include <string>
#include <utility>

namespace Vantor::Audio {

// One effect request as scene data: which clip, how often, with what fade and delay, or a stop.
struct SfxData {
    SfxData() = default;
    explicit SfxData(std::string sfxName) : m_sfxName(std::move(sfxName)) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_sfxName", m_sfxName);
        platform::Field(v, "m_loopCount", m_loopCount);
        platform::Field(v, "m_isFadeOnPlay", m_isFadeOnPlay);
        platform::Field(v, "m_delay", m_delay);
        platform::Field(v, "m_shouldUnique", m_shouldUnique);
        platform::Field(v, "m_shouldStop", m_shouldStop);
    }

    // Empty: nothing is played.
    std::string m_sfxName;
    // Repeats after the first play; negative plays until stopped.
    int m_loopCount = 0;
    bool m_isFadeOnPlay = false;
    float m_delay = 0.0f;
    // Not started while a sound of this name is playing.
    bool m_shouldUnique = false;
    // Stops every sound of this name at once instead of playing.
    bool m_shouldStop = false;
};

} // namespace Vantor::Audio
