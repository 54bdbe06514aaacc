/*
 * Keeps factories in a list with one entry per type name, searched from the front by exact,
 * case-sensitive match. Register fills it, Create and Contains look names up through FindEntry,
 * and RegisterComponents adds the host's types, so it has to run on a registry before Create can
 * make them.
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

void ComponentRegistry::Register(std::string_view typeName, Factory factory) {
    auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == typeName; });
    if (it != m_entries.end()) {
        // Replaced in place, so names stay unique and FindEntry's first match is the only one.
        it->factory = std::move(factory);
        return;
    }
    m_entries.push_back({std::string(typeName), std::move(factory)});
}

// The result points into m_entries, so a later Register that adds a name can leave it dangling;
// callers use it at once.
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
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Mask>("Mask");
    registry.Register<PointerEvents>("PointerEvents");
    registry.Register<AudioSource>("AudioSource");
}

} // namespace platform
