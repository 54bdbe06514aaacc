#pragma once

#include "platform/core/component.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Maps the type names that scene files use to factories of components. Every subsystem offers
// `void RegisterComponents(platform::ComponentRegistry&)` that registers its own types.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <std::derived_from<Component> T> void Register(std::string_view typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    // Registers a factory; a second registration of a name replaces the first.
    void Register(std::string_view typeName, Factory factory);
    bool Contains(std::string_view typeName) const;
    // A new component of the named type, or null when the name is not registered.
    std::unique_ptr<Component> Create(std::string_view typeName) const;

private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    const Entry* FindEntry(std::string_view typeName) const;

    std::vector<Entry> m_entries;
};

// Registers the host's own components (RectTransform has no entry: every node already has one).
void RegisterComponents(ComponentRegistry& registry);

} // namespace platform
