#pragma once

#include "core/observer.hpp"

#include <vector>

namespace Vantor::Generic {

// An ordered set of observers. Broadcasting is safe against observers added or removed by a receiver: a
// removed observer is not called again, an added one first hears the next broadcast.
class CMessenger {
public:
    // Adds the observer unless it is already there.
    void AddObserver(IObserver<>& observer);
    // True when the observer was there.
    bool RemoveObserver(IObserver<>& observer);
    void Clear();

    // Calls every observer of T, in order of addition; observers of other types are skipped.
    template <class T> void BroadcastMessage(const T& msg) {
        const std::size_t count = m_observers.size();
        ++m_broadcasting;
        for (std::size_t i = 0; i < count; ++i) {
            if (auto* typed = dynamic_cast<IObserver<T>*>(m_observers[i])) {
                typed->ReceiveMessage(msg);
            }
        }
        --m_broadcasting;
        Compact();
    }

private:
    // Drops the entries removed during a broadcast once no broadcast runs.
    void Compact();

    std::vector<IObserver<>*> m_observers; // null: removed during a broadcast
    int m_broadcasting = 0;
};

} // namespace Vantor::Generic
