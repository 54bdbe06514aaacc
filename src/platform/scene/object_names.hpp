#pragma once

#include <string>
#include <vector>

namespace platform {

class Component;
class Node;

// A "." that names no object: the component, the field's key as scene files write it
// ("m_taps[1].m_senderId") and why.
struct ObjectNameProblem {
    const Component* component;
    std::string key;
    std::string what;
};

// Puts the name of its object in place of every "." an ObjectName() field holds in the components at and
// below subtree: the nearest node at or above the component's node (up to the top of the tree subtree hangs
// in) whose components make it an object (Component::IsObjectRoot). Done once, as a file's nodes or a
// template's copy are made: a copy of a live node copies the names. Other values are left as they are.
std::vector<ObjectNameProblem> NameObjects(Node& subtree);

} // namespace platform
