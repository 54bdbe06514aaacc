/*
 * Fills a fresh registry with the platform's component types and then the game's, turns it into
 * reference text and writes that to standard output; a short write gives kExitFailed. No runtime
 * is created.
 */
#include "app/component_reference.hpp"

#include "app/components.hpp"
#include "app/game.hpp"
#include "platform/scene/component_reference.hpp"
#include "platform/scene/component_registry.hpp"

#include <cstdio>

namespace app {

int PrintComponentReference() {
    platform::ComponentRegistry registry;
    platform::RegisterComponents(registry);
    RegisterGameComponents(registry);
    const std::string reference = platform::WriteComponentReference(registry);
    return std::fwrite(reference.data(), 1, reference.size(), stdout) == reference.size() ? kExitOk
                                                                                          : kExitFailed;
}

} // namespace app
