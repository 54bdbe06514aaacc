/*
 * Draws random whole numbers and broadcasts them as the tail of an event id. OnStartGame uses the
 * component's own bounds, while OnActiveEvent takes the first matching filter and has Draw use the
 * bounds of that filter's report. Both paths end in GetRandom. For reports that may not repeat,
 * Draw also keeps the last number in the owner's object data.
 */
#include "pretend/behaviours/logic/ptd_random_number.hpp"

#include "platform/core/node.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/math_extensions.hpp"

#include <algorithm>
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
    // For bounds 1 and 6 the span is 6, so a raw value of 20 gives offset 2 and the number 3. The
    // span is at most 2^32, so the modulo's bias over 64 bits is negligible.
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
    // The filter's position in the vector becomes part of its save key, so reordering the filters
    // changes which stored number belongs to which filter.
    const auto index = static_cast<std::size_t>(randomEv - m_randomNumberEvs.data());
    BroadcastEvent(BaseSenderEv(report.m_senderId, report.m_eventId + std::to_string(Draw(report, index))));
    return true;
}

int PtdRandomNumber::Draw(const RandomNumberSenderEv& report, std::size_t index) {
    const int min = std::min(report.m_minNumber, report.m_maxNumber);
    const int max = std::max(report.m_minNumber, report.m_maxNumber);
    if (!report.m_isNoRepeat) {
        return GetRandom(min, max);
    }
    SaveObjectData& record = GetOwner()->GetObjectData();
    const std::string key = KeyOf(m_lastKey) + "_" + std::to_string(index);
    int last = report.m_shownNumber;
    // A failed lookup falls back to the shown number, whatever it left in last.
    if (!record.TryGetInt(key, last)) {
        last = report.m_shownNumber;
    }
    int number = 0;
    // A last number outside the bounds excludes nothing, and a range of one number has no
    // alternative; both take the plain draw below.
    if (min < max && last >= min && last <= max) {
        // One choice fewer, stepping over the last number: every other number stays as likely.
        number = GetRandom(min, max - 1);
        // With bounds 1 to 4 and last 2 the draw is from 1 to 3: 1 stays 1, 2 becomes 3 and 3
        // becomes 4.
        number += number >= last ? 1 : 0;
    } else {
        number = GetRandom(min, max);
    }
    record.InsertPair(KVData(key, number));
    return number;
}

} // namespace Vantor::Pretend
