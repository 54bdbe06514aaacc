#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// Unique among all listener lists of a run, so one owner of several lists can hand out plain ids.
using ListenerId = int;

inline ListenerId NextListenerId() {
    static ListenerId next = 0;
    return ++next;
}

// Names what a listener calls (an object and one of its methods, or any address the caller picks), so that
// the same subscription made twice stays one and can be taken back by making it again. The empty key
// names nothing.
struct ListenerKey {
    const void* target = nullptr;
    const void* method = nullptr;
    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

// Listeners called in the order added, safe to change while a call runs: a listener removed during a
// call (the running one included) is not called again, one added during a call first hears the next call,
// calls may nest, and a listener may destroy the list's owner, which ends the call. Listener is anything
// that can be called (a std::function) or visited (ForEach).
template <class Listener> class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() {
        for (Call* call = m_calls; call != nullptr; call = call->outer) {
            call->listGone = true;
        }
    }

    ListenerId Add(Listener listener, ListenerKey key = {}) {
        const ListenerId id = NextListenerId();
        // While a call runs the entries it walks must not move, so additions wait beside them.
        (m_calls != nullptr ? m_added : m_entries).push_back({id, key, std::move(listener), false});
        return id;
    }
    // Adds the listener as the last one, removing an earlier one with the same key first.
    ListenerId AddOnce(Listener listener, ListenerKey key) {
        Remove(key);
        return Add(std::move(listener), key);
    }
    // False when no listener has the id (it was never added or is removed).
    bool Remove(ListenerId id) {
        return RemoveLast([id](const Entry& e) { return e.id == id; });
    }
    // Removes the last listener added with the key.
    bool Remove(ListenerKey key) {
        return key != ListenerKey{} && RemoveLast([&key](const Entry& e) { return e.key == key; });
    }
    // Removes every listener whose key names target.
    void RemoveTarget(const void* target) {
        if (target != nullptr) {
            while (RemoveLast([target](const Entry& e) { return e.key.target == target; })) {
            }
        }
    }
    void Clear() {
        m_added.clear();
        for (Entry& e : m_entries) {
            e.removed = true;
        }
        Settle();
    }
    bool Contains(ListenerKey key) const {
        const auto same = [&key](const Entry& e) { return !e.removed && e.key == key; };
        return std::any_of(m_entries.begin(), m_entries.end(), same) ||
               std::any_of(m_added.begin(), m_added.end(), same);
    }
    bool IsEmpty() const {
        return m_added.empty() &&
               std::all_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.removed; });
    }

    // Calls visit(listener) for every listener there when the call began and not removed since.
    template <class Visit> void ForEach(Visit&& visit) {
        Call call{m_calls};
        m_calls = &call;
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_entries[i].removed) {
                visit(m_entries[i].listener);
                if (call.listGone) {
                    return;
                }
            }
        }
        m_calls = call.outer;
        Settle();
    }
    template <class... Args> void Invoke(const Args&... args) {
        ForEach([&](Listener& listener) { listener(args...); });
    }

private:
    struct Entry {
        ListenerId id;
        ListenerKey key;
        Listener listener;
        bool removed;
    };
    // One running call, innermost first; the destructor tells each that the list is gone.
    struct Call {
        Call* outer;
        bool listGone = false;
    };

    template <class Match> bool RemoveLast(Match match) {
        for (auto it = m_added.rbegin(); it != m_added.rend(); ++it) {
            if (match(*it)) {
                m_added.erase(std::next(it).base());
                return true;
            }
        }
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (!it->removed && match(*it)) {
                it->removed = true;
                Settle();
                return true;
            }
        }
        return false;
    }
    // Once no call runs: drops the removed entries and lets the waiting additions in.
    void Settle() {
        if (m_calls != nullptr) {
            return;
        }
        std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
        for (Entry& e : m_added) {
            m_entries.push_back(std::move(e));
        }
        m_added.clear();
    }

    std::vector<Entry> m_entries;
    std::vector<Entry> m_added;
    Call* m_calls = nullptr;
};

} // namespace platform
