#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vantor::UI {

// Panels, their manager and navigators, scrolling, dragging, masks and pointer entries, under their
// scene-file names.
void RegisterComponents(platform::ComponentRegistry& registry);

} // namespace Vantor::UI
