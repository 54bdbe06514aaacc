#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/core/result.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ComponentRegistry;
class Resources;

// What a scene or template file needs while it is read.
struct SceneReadContext {
    const ComponentRegistry& registry;
    Resources& resources;
    std::function<Result<Template>(std::string_view name)> loadTemplate;
};

// Builds the top-level nodes of a scene file (`{"nodes": [...]}`) under `top`. Components are made but no
// hook runs. Node and component references are paths from the file's top, resolved once every node is
// built. Each problem is one line naming the file, the node path and the key; on any problem the Error
// holds them all and what was built must be thrown away.
Result<void> ReadSceneFile(std::string_view text, std::string_view file, Node& top,
                           const SceneReadContext& context);
// Builds the single node of a template file; references resolve within it (paths start at its name).
Result<std::unique_ptr<Node>> ReadTemplateFile(std::string_view text, std::string_view file,
                                               const SceneReadContext& context);
// The scene names of a build list (`{"scenes": ["Menu", ...]}`), build index = position.
Result<std::vector<std::string>> ReadBuildList(std::string_view text, std::string_view file);

} // namespace platform
