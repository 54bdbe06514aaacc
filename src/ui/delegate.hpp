#pragma once

#include "platform/core/listener_list.hpp"

#include <functional>
#include <utility>

namespace Vantor {

// A callback that knows what it calls: two delegates bound to the same method of the same object compare
// equal, and so do two callables given the same key. That lets a subscription be made twice and still
// deliver once, and lets a listener be removed by making it again.
template <class... Args> class Delegate {
public:
    using Call = std::function<void(Args...)>;

    template <auto Method, class T> static Delegate Bind(T& object) {
        return Delegate({&object, &s_methodTag<Method>},
                        [&object](Args... args) { (object.*Method)(args...); });
    }
    // A callable named by a key of the caller's choosing.
    Delegate(const void* key, Call call) : Delegate({key, nullptr}, std::move(call)) {}

    void operator()(Args... args) const { m_call(args...); }
    // The object (or key) the delegate calls on.
    const void* GetTarget() const { return m_key.target; }
    const platform::ListenerKey& GetKey() const { return m_key; }
    const Call& GetCall() const { return m_call; }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a.m_key == b.m_key; }

private:
    // One writable byte per bound method: its address names the method, and writable data is never merged.
    template <auto Method> static inline char s_methodTag = 0;

    Delegate(platform::ListenerKey key, Call call) : m_key(key), m_call(std::move(call)) {}

    platform::ListenerKey m_key;
    Call m_call;
};

// An ordered multicast callback of delegates on the host's listener list, with its safety while invoked.
template <class... Args> class ListenerList {
public:
    void Add(const Delegate<Args...>& delegate) { m_list.Add(delegate.GetCall(), delegate.GetKey()); }
    // Removes the last delegate equal to this one, if any.
    void Remove(const Delegate<Args...>& delegate) { m_list.Remove(delegate.GetKey()); }
    void Clear() { m_list.Clear(); }
    void Invoke(Args... args) { m_list.Invoke(args...); }

private:
    platform::ListenerList<typename Delegate<Args...>::Call> m_list;
};

} // namespace Vantor
