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
// `void RegisterComponents(platform::ComponentRegistry&)` that registers its own types. A type's name in
// scene files is its TypeName(), asked of a component the factory makes, so it is written only there.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <std::derived_from<Component> T> void Register() {
        Register([] { return std::make_unique<T>(); });
    }
    // Registers a factory under the name of what it makes; a second registration of a name replaces the
    // first.
    void Register(Factory factory);
    bool Contains(std::string_view typeName) const;
    // A new component of the named type, or null when the name is not registered.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    // Every registered name, in the order first registered.
    std::vector<std::string_view> GetTypeNames() const;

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
