#pragma once

namespace platform {
class ComponentRegistry;
}

namespace RateGameSystem {

// The rate prompt, its record and the grown-up check that guards links leaving the game.
void RegisterComponents(platform::ComponentRegistry& registry);

} // namespace RateGameSystem
