#pragma once

#include "platform/core/fields.hpp"

namespace Vantor {

// A closed range of seconds. Its first draw clamps it into 0..1000 for good.
struct RangeData {
    float m_min = 0.0f;
    float m_max = 0.0f;
    bool m_hasClamped = false;

    RangeData() = default;
    explicit RangeData(float def) : m_min(def), m_max(def) {}
    RangeData(float min, float max) : m_min(min), m_max(max) {}

    // The upper bound when both bounds are (about) equal, else a uniform draw from a fresh generator.
    float GetRand();
    void Clamp();

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_min", m_min);
        platform::Field(v, "m_max", m_max);
        platform::Field(v, "m_hasClamped", m_hasClamped);
    }
};

// Duration and delay of a tween step. Steps share one instance, so a clamp done by a draw stays here.
struct TimeData {
    RangeData m_duration;
    RangeData m_delay;

    TimeData() = default;
    explicit TimeData(float duration) : m_duration(duration), m_delay(0.0f) {}
    TimeData(float duration, float delay) : m_duration(duration), m_delay(delay) {}
    explicit TimeData(RangeData duration) : m_duration(duration), m_delay(0.0f) {}
    TimeData(RangeData duration, RangeData delay) : m_duration(duration), m_delay(delay) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_duration", m_duration);
        platform::Field(v, "m_delay", m_delay);
    }
};

} // namespace Vantor
