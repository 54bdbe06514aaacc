/*
 * Uses each observer's address as its key, so adding one twice keeps a single entry and removal
 * needs the same object.
 */
#include "core/messenger.hpp"

namespace Vantor::Generic {

void CMessenger::AddObserver(IObserver<>& observer) {
    if (!m_observers.Contains({&observer})) {
        m_observers.Add(&observer, {&observer});
    }
}

bool CMessenger::RemoveObserver(IObserver<>& observer) {
    return m_observers.Remove(platform::ListenerKey{&observer});
}

} // namespace Vantor::Generic
