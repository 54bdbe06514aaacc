/*
 * Keeps an object's components in a list and finds them by type through dynamic_cast, so T has to
 * be a raw pointer to a polymorphic class. The list does not own what it points to: a component
 * must be removed before it is deleted, or later lookups follow a dangling pointer.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Vantor::Generic {

// The components of an object in insertion order, optionally refusing one that is already held.
template <class T> class CComponentable {
public:
    explicit CComponentable(bool allowDuplicate = false) : m_allowDuplicate(allowDuplicate) {}

    bool AddComponent(T comp) {
        if (!m_allowDuplicate &&
            std::find(m_components.begin(), m_components.end(), comp) != m_components.end()) {
            return false;
        }
        m_components.push_back(comp);
        return true;
    }
    template <class Range> void AddComponents(const Range& comps) {
        // Goes through AddComponent, so a refused duplicate is skipped without notice and the rest
        // are still added.
        for (const T& comp : comps) {
            AddComponent(comp);
        }
    }
    bool RemoveComponent(T comp) {
        const auto found = std::find(m_components.begin(), m_components.end(), comp);
        if (found == m_components.end()) {
            return false;
        }
        // Only the first match goes; with duplicates allowed, later copies stay. Everything behind
        // it moves down one index.
        m_components.erase(found);
        return true;
    }
    // The first held component that is an ST, or null.
    template <class ST> ST* GetComponent() const {
        for (const T& comp : m_components) {
            if (auto* typed = dynamic_cast<ST*>(comp)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class ST> std::vector<ST*> GetComponents() const {
        std::vector<ST*> typed;
        for (const T& comp : m_components) {
            if (auto* one = dynamic_cast<ST*>(comp)) {
                typed.push_back(one);
            }
        }
        return typed;
    }

    // A reference to the live list: adding or removing a component while iterating over it
    // invalidates the iterators.
    const std::vector<T>& Components() const { return m_components; }

private:
    std::vector<T> m_components;
    bool m_allowDuplicate;
};

} // namespace Vantor::Generic
