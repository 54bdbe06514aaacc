#pragma once

#include "core/observer.hpp"
#include "platform/core/listener_list.hpp"

namespace Vantor::Generic {

// An ordered set of observers, on the host's listener list: a receiver may add or remove observers while a
// broadcast runs; a removed observer is not called again, an added one first hears the next broadcast.
class CMessenger {
public:
    // Adds the observer unless it is already there.
    void AddObserver(IObserver<>& observer);
    // True when the observer was there.
    bool RemoveObserver(IObserver<>& observer);
    void Clear() { m_observers.Clear(); }

    // Calls every observer of T, in order of addition; observers of other types are skipped.
    template <class T> void BroadcastMessage(const T& msg) {
        m_observers.ForEach([&msg](IObserver<>* observer) {
            if (auto* typed = dynamic_cast<IObserver<T>*>(observer)) {
                typed->ReceiveMessage(msg);
            }
        });
    }

private:
    platform::ListenerList<IObserver<>*> m_observers;
};

} // namespace Vantor::Generic
