#include "core/messenger.hpp"

#include <algorithm>

namespace Vantor::Generic {

void CMessenger::AddObserver(IObserver<>& observer) {
    if (std::ranges::find(m_observers, &observer) == m_observers.end()) {
        m_observers.push_back(&observer);
    }
}

bool CMessenger::RemoveObserver(IObserver<>& observer) {
    const auto found = std::ranges::find(m_observers, &observer);
    if (found == m_observers.end()) {
        return false;
    }
    if (m_broadcasting > 0) {
        *found = nullptr;
    } else {
        m_observers.erase(found);
    }
    return true;
}

void CMessenger::Clear() {
    if (m_broadcasting > 0) {
        std::ranges::fill(m_observers, nullptr);
    } else {
        m_observers.clear();
    }
}

void CMessenger::Compact() {
    if (m_broadcasting == 0) {
        std::erase(m_observers, nullptr);
    }
}

} // namespace Vantor::Generic
