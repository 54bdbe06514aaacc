/*
 * Keeps a cursor over a list of ids. A matching event shifts the cursor by its filter's step, and
 * the index is bounded both when it moves and when it is read.
 */
#include "pretend/core/events/select_array_ev.hpp"

#include <algorithm>
#include <cstdint>

namespace Vantor::Pretend {

bool SelectArrayEv::Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope) {
    if (m_ids.empty()) {
        return false;
    }
    const auto found = std::find_if(m_selectEvs.begin(), m_selectEvs.end(), [&](const SelectableEv& select) {
        return select.Matches(ev, scope, ignoreScope);
    });
    if (found == m_selectEvs.end()) {
        return false;
    }
    // In 64 bits, so a large step cannot overflow before it is held to the list.
    const std::int64_t moved = static_cast<std::int64_t>(m_idx) + found->m_delta;
    // With three ids, a cursor at 1 and a step of 5, moved is 6 and the cursor stops at 2; a step
    // of -4 gives -3 and stops at 0.
    m_idx = static_cast<int>(std::clamp<std::int64_t>(moved, 0, static_cast<std::int64_t>(m_ids.size()) - 1));
    return true;
}

void SelectArrayEv::SetSelected(const std::string& key) {
    for (std::size_t i = m_ids.size(); i-- > 0;) {
        if (m_ids[i] == key) {
            m_idx = static_cast<int>(i);
            return;
        }
    }
}

std::string SelectArrayEv::GetSelected() const {
    if (m_ids.empty()) {
        return {};
    }
    // m_idx is public and visited as a field, so it can hold a value Matches never produced: -2
    // reads the first id, 9 of three reads the last.
    const auto idx =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(m_idx, 0)), 0, m_ids.size() - 1);
    return m_ids[idx];
}

} // namespace Vantor::Pretend
