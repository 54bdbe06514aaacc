#pragma once

#include "platform/core/fields.hpp"
#include "pretend/core/events/receiver_evs.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

// A cursor over a list of ids, moved by the first of its filters that matches.
struct SelectArrayEv {
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_selectEvs", m_selectEvs);
        platform::Field(v, "m_ids", m_ids);
        platform::Field(v, "m_idx", m_idx);
    }
    std::vector<SelectableEv> m_selectEvs;
    std::vector<std::string> m_ids;
    int m_idx = 0;
};

} // namespace Vantor::Pretend
