#pragma once

#include <string>

namespace platform {

class ComponentRegistry;
class Node;
class Resources;

// A node and everything below it as JSON in the scene-file shape (name, active, rect, components with
// every field, children), for tests and debugging, laid out for reading. References are written as paths
// from the top, from the holding node ("./Face") when they point at it or below it, or from its parent
// ("..", "../Row/Lamp") when they point at it, a sibling or below one within the dumped node; resources as
// "sprite:path" using the paths they were loaded by when `resources` is given. With `defaults`, what a
// scene file may leave out is left out: fields equal to those of a component fresh from that registry (in
// nested records and in the elements of lists too), rectangle members at their defaults, `"active": true`
// and empty lists of components and children.
std::string DumpTree(const Node& node, const Resources* resources = nullptr,
                     const ComponentRegistry* defaults = nullptr);
// The top-level nodes below a scene's root as a scene file (`{"nodes": [...]}`), defaults left out as above.
std::string DumpSceneFile(const Node& sceneRoot, const Resources* resources,
                          const ComponentRegistry& defaults);

} // namespace platform
