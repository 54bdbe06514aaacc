#pragma once

#include "platform/core/fields.hpp"

namespace Vantor::Pretend {

// The rate prompt's saved state ("ratedata.txt").
struct RatePersisterData {
    // The player answered; the prompt never opens again.
    bool m_stopRateGame = false;
    int m_counter = 0;

    void ResetData() {
        m_stopRateGame = false;
        m_counter = 0;
    }

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_stopRateGame", m_stopRateGame);
        platform::Field(v, "m_counter", m_counter);
    }
};

} // namespace Vantor::Pretend
