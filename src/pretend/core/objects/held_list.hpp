#pragma once

#include "pretend/core/objects/i_component.hpp"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Vantor::Pretend {

// Its node is marked for destruction, or its destroy hook has run: it takes no further part.
template <class T> bool IsLeavingPart(const T& part) {
    if constexpr (requires { part.IsLeaving(); }) {
        return part.IsLeaving();
    } else {
        const auto* comp = dynamic_cast<const IComponent*>(&part);
        return comp != nullptr && comp->IsLeaving();
    }
}

// What a holder (a controller, an object, a pending check) keeps of the scene's components or objects:
// the one kind of list that may hold them. A part that is leaving is passed over from its mark on, and
// its destroy hook makes every holder forget it before it is freed. A walk never loses its place: a part
// forgotten during it is blanked and swept after the outermost walk, one added during it waits for the
// next walk.
template <class T> class HeldList {
public:
    // A part already held is not added twice.
    void Add(T* part) {
        if (part != nullptr && !Holds(part)) {
            m_parts.push_back(part);
        }
    }
    void Forget(const T* part) {
        const auto found = std::find(m_parts.begin(), m_parts.end(), part);
        if (found == m_parts.end()) {
            return;
        }
        if (m_walks > 0) {
            *found = nullptr;
        } else {
            m_parts.erase(found);
        }
    }
    // Forgets comp when it is a part of this kind.
    void Forget(const IComponent& comp) {
        if (const auto* part = dynamic_cast<const T*>(&comp)) {
            Forget(part);
        }
    }
    bool Holds(const T* part) const {
        return std::find(m_parts.begin(), m_parts.end(), part) != m_parts.end();
    }

    // visit(T&) on every part in order that is not leaving, checked just before its turn. When visit
    // answers bool, true stops the walk and the part it stopped at is returned; otherwise null.
    template <class Visit> T* ForEach(Visit&& visit) {
        ++m_walks;
        T* stoppedAt = nullptr;
        const std::size_t count = m_parts.size();
        for (std::size_t i = 0; i < count && stoppedAt == nullptr; ++i) {
            T* part = m_parts[i];
            if (part == nullptr || IsLeavingPart(*part)) {
                continue;
            }
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, T&>, bool>) {
                stoppedAt = visit(*part) ? part : nullptr;
            } else {
                visit(*part);
            }
        }
        if (--m_walks == 0) {
            std::erase(m_parts, nullptr);
        }
        return stoppedAt;
    }
    // The parts that are not leaving, in order.
    std::vector<T*> Live() const {
        std::vector<T*> live;
        for (T* part : m_parts) {
            if (part != nullptr && !IsLeavingPart(*part)) {
                live.push_back(part);
            }
        }
        return live;
    }
    // Every part still held, leaving ones too: for those that must reach all of them as the scene goes.
    std::vector<T*> All() const {
        std::vector<T*> all(m_parts);
        std::erase(all, nullptr);
        return all;
    }
    // Stable; outside a walk only.
    template <class Less> void Sort(Less less) {
        if (m_walks == 0) {
            std::stable_sort(m_parts.begin(), m_parts.end(), less);
        }
    }

private:
    std::vector<T*> m_parts;
    int m_walks = 0;
};

} // namespace Vantor::Pretend
