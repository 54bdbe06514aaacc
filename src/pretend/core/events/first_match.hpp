#pragma once

#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/events/event_scope.hpp"

#include <vector>

namespace Vantor::Pretend {

// The first filter of the list that matches the event, or null: components react to that one only.
template <class Filter>
const Filter* FirstMatch(const std::vector<Filter>& filters, const BaseSenderEv& ev, EventScope scope) {
    for (const Filter& filter : filters) {
        if (filter.Matches(ev, scope)) {
            return &filter;
        }
    }
    return nullptr;
}

} // namespace Vantor::Pretend
