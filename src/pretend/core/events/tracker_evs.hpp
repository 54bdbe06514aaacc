#pragma once

#include "platform/core/fields.hpp"
#include "pretend/core/events/base_sender_ev.hpp"

#include <string>

namespace Vantor::Pretend {

// Names a record a tracker watches; no event matching.
struct TrackerEv {
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_recordId", m_recordId);
        platform::Field(v, "m_isTemporary", m_isTemporary);
    }
    std::string m_recordId;
    bool m_isTemporary = false;
};

// A counted record and the threshold at which it is reported.
struct TrackNumberEv : TrackerEv {
    void VisitFields(platform::FieldVisitor& v) {
        TrackerEv::VisitFields(v);
        platform::Field(v, "m_threshold", m_threshold);
        platform::Field(v, "m_isRepeatable", m_isRepeatable);
        platform::Field(v, "m_onDoneEv", m_onDoneEv);
    }
    int m_threshold = 0;
    bool m_isRepeatable = false;
    BaseSenderEv m_onDoneEv;
};

} // namespace Vantor::Pretend
