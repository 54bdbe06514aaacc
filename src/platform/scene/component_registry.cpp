/*
 * Looks factories up by linear search over one vector, whose order is that of first registration,
 * and fills that vector with the host's own component types.
 */
#include "platform/scene/component_registry.hpp"

#include "platform/media/audio.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/text.hpp"

#include <algorithm>

namespace platform {

void ComponentRegistry::Register(Factory factory) {
    // One component is made just to be asked its name and is gone after this statement, so the
    // name is copied into a string. The factory must not return null.
    const std::string typeName(factory()->TypeName());
    auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == typeName; });
    if (it != m_entries.end()) {
        // Replacing in place keeps the type's position in GetTypeNames.
        it->factory = std::move(factory);
        return;
    }
    m_entries.push_back({typeName, std::move(factory)});
}

// The views point into m_entries: a later Register may move the strings, so use the views before
// registering more.
std::vector<std::string_view> ComponentRegistry::GetTypeNames() const {
    std::vector<std::string_view> names;
    for (const Entry& e : m_entries) {
        names.emplace_back(e.name);
    }
    return names;
}

const ComponentRegistry::Entry* ComponentRegistry::FindEntry(std::string_view typeName) const {
    auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == typeName; });
    return it != m_entries.end() ? &*it : nullptr;
}

bool ComponentRegistry::Contains(std::string_view typeName) const {
    return FindEntry(typeName) != nullptr;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    const Entry* entry = FindEntry(typeName);
    return entry != nullptr ? entry->factory() : nullptr;
}

void RegisterComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<CanvasGroup>();
    registry.Register<Mask>();
    registry.Register<PointerEvents>();
    registry.Register<AudioSource>();
}

} // namespace platform
