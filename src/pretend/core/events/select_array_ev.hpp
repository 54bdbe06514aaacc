#pragma once

#include "platform/core/fields.hpp"
#include "pretend/core/events/receiver_evs.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

// A cursor over a list of ids, moved by the first of its filters that matches and held to the list.
struct SelectArrayEv {
    // Moves the cursor by the first matching filter's step. A list without ids selects nothing and
    // answers false.
    bool Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope = false);
    // The cursor goes to the last position of key; it stays where it is when key is not listed.
    void SetSelected(const std::string& key);
    // The id at the cursor; empty for a list without ids.
    std::string GetSelected() const;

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
