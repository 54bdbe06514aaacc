#pragma once

#include <string>

namespace platform {

class ComponentRegistry;

// A Markdown reference of every registered component type, in registration order: each field a scene file
// may set (its member path, type and default, read from a fresh component), and which fields are events it
// sends or filters of events it hears, told apart by their shape.
std::string WriteComponentReference(const ComponentRegistry& registry);

} // namespace platform
