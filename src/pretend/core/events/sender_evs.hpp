#pragma once

#include "audio/sfx_data.hpp"
#include "platform/core/fields.hpp"
#include "pretend/core/events/base_sender_ev.hpp"

#include <vector>

namespace Vantor::Pretend {

// Report slots that carry nothing beyond the two ids.
using StickableSenderEv = BaseSenderEv;
using TweenSenderEv = BaseSenderEv;
using PoolableSenderEv = BaseSenderEv;
using PuzzleableEv = BaseSenderEv;

// A tap report whose sounds play when it is sent.
class TapSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;

    void VisitFields(platform::FieldVisitor& v) {
        BaseSenderEv::VisitFields(v);
        platform::Field(v, "m_sfxs", m_sfxs);
    }

    std::vector<Audio::SfxData> m_sfxs;
};

} // namespace Vantor::Pretend
