#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantor {

// A callback that knows what it calls: two delegates bound to the same method of the same object compare
// equal, and so do two callables given the same key. That lets a subscription be made twice and still
// deliver once, and lets a listener be removed by making it again.
template <class... Args> class Delegate {
public:
    template <auto Method, class T> static Delegate Bind(T& object) {
        return Delegate(&object, &s_methodTag<Method>,
                        [&object](Args... args) { (object.*Method)(args...); });
    }
    // A callable named by a key of the caller's choosing.
    Delegate(const void* key, std::function<void(Args...)> call) : Delegate(key, nullptr, std::move(call)) {}

    void operator()(Args... args) const { m_call(args...); }
    // The object (or key) the delegate calls on.
    const void* GetTarget() const { return m_target; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.m_target == b.m_target && a.m_method == b.m_method;
    }

private:
    // One writable byte per bound method: its address names the method, and writable data is never merged.
    template <auto Method> static inline char s_methodTag = 0;

    Delegate(const void* target, const void* method, std::function<void(Args...)> call)
        : m_target(target), m_method(method), m_call(std::move(call)) {}

    const void* m_target;
    const void* m_method;
    std::function<void(Args...)> m_call;
};

// An ordered multicast callback. Invoking it calls each delegate in the order added; delegates removed
// during an invocation are skipped if they have not run yet, and delegates added run from the next one.
template <class... Args> class ListenerList {
public:
    void Add(Delegate<Args...> delegate) {
        m_entries.push_back(std::make_unique<Entry>(Entry{std::move(delegate), false}));
    }
    // Removes the last delegate equal to this one, if any.
    void Remove(const Delegate<Args...>& delegate) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (!(*it)->removed && (*it)->delegate == delegate) {
                (*it)->removed = true;
                break;
            }
        }
        Sweep();
    }
    void Clear() {
        for (auto& entry : m_entries) {
            entry->removed = true;
        }
        Sweep();
    }
    void Invoke(Args... args) {
        const std::size_t count = m_entries.size();
        ++m_depth;
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are boxed and only marked while an invocation runs, so the running one stays put.
            const Entry& entry = *m_entries[i];
            if (!entry.removed) {
                entry.delegate(args...);
            }
        }
        --m_depth;
        Sweep();
    }

private:
    struct Entry {
        Delegate<Args...> delegate;
        bool removed;
    };
    void Sweep() {
        if (m_depth == 0) {
            std::erase_if(m_entries, [](const auto& e) { return e->removed; });
        }
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_depth = 0;
};

} // namespace Vantor
