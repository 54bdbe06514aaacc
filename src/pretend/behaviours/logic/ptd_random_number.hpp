#pragma once

#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace Vantor::Pretend {

// Draws a number and sends it as the end of an event id: once when the game starts, and for each
// matching filter.
class PtdRandomNumber final : public PtdComponentActive {
public:
    // The bounds of the number and the event the number is appended to.
    class RandomNumberSenderEv : public BaseSenderEv {
    public:
        using BaseSenderEv::BaseSenderEv;
        void VisitFields(platform::FieldVisitor& v) {
            BaseSenderEv::VisitFields(v);
            platform::Field(v, "m_minNumber", m_minNumber);
            platform::Field(v, "m_maxNumber", m_maxNumber);
            platform::Field(v, "m_isNoRepeat", m_isNoRepeat);
            platform::Field(v, "m_shownNumber", m_shownNumber);
        }
        int m_minNumber = 0;
        int m_maxNumber = 0;
        // Never the number this report sent last (kept in the object's record), when there is another.
        bool m_isNoRepeat = false;
        // Counts as sent last before this report has sent anything (what the scene shows at first).
        int m_shownNumber = 0;
    };

    struct RandomNumberEvent : BaseReceiverEv {
        void VisitFields(platform::FieldVisitor& v) {
            BaseReceiverEv::VisitFields(v);
            platform::Field(v, "m_onRandomNumberEv", m_onRandomNumberEv);
        }
        RandomNumberSenderEv m_onRandomNumberEv;
    };

    std::string_view TypeName() const override { return "PtdRandomNumber"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void OnStartGame() override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Uniform from min to max, both included, from a fresh generator. Bounds given the wrong way round
    // mean the same range; the whole int range can be drawn.
    static int GetRandom(int min, int max);

private:
    int Draw(const RandomNumberSenderEv& report, std::size_t index);

    std::vector<RandomNumberEvent> m_randomNumberEvs;
    bool m_randomOnStart = false;
    int m_minNumber = 0;
    int m_maxNumber = 0;
    platform::SaveKey m_lastKey{
        *this, "last_random", "<id>_<n>",
        "the number the `n`th filter of `m_randomNumberEvs` drew last, when it may not repeat"};
};

} // namespace Vantor::Pretend
