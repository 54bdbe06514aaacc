#include "pretend/behaviours/logic/ptd_random_number.hpp"

#include "platform/core/node.hpp"
#include "pretend/core/events/first_match.hpp"
#include "util/math_extensions.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace Vantor::Pretend {

void PtdRandomNumber::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_randomNumberEvs", m_randomNumberEvs);
    platform::Field(v, "m_randomOnStart", m_randomOnStart);
    platform::Field(v, "m_minNumber", m_minNumber);
    platform::Field(v, "m_maxNumber", m_maxNumber);
}

int PtdRandomNumber::GetRandom(int min, int max) {
    if (max < min) {
        std::swap(min, max);
    }
    // In 64 bits, so max + 1 never overflows.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    const auto offset = static_cast<std::int64_t>(MathExtensions::GetRandom().NextUInt64() % span);
    return static_cast<int>(min + offset);
}

void PtdRandomNumber::OnStartGame() {
    if (m_randomOnStart && GetIsActive()) {
        BroadcastEvent(BaseSenderEv(GetNode().GetName(),
                                    "ev_startrandom" + std::to_string(GetRandom(m_minNumber, m_maxNumber))));
    }
}

bool PtdRandomNumber::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const RandomNumberEvent* randomEv = FirstMatch(m_randomNumberEvs, ev, scope);
    if (randomEv == nullptr) {
        return false;
    }
    const RandomNumberSenderEv& report = randomEv->m_onRandomNumberEv;
    BroadcastEvent(
        BaseSenderEv(report.m_senderId,
                     report.m_eventId + std::to_string(GetRandom(report.m_minNumber, report.m_maxNumber))));
    return true;
}

} // namespace Vantor::Pretend
