#pragma once

#include <string>
#include <vector>

namespace platform {

class Component;
class Log;
class Node;

// Settles the required references (listed with Required()) of every component below subtree that has not
// been made yet, before any of its hooks run. A component with an empty one goes inert with one error line,
// "<Type> on '<node path>': missing '<field>'"; one that requires an inert component goes inert without a
// line of its own; optional component references to inert components are cleared. So nothing reaches an
// inert component and the rest of the scene runs.
void SettleRequiredRefs(Node& subtree, Log& log);

// The keys of the component's required fields as scene files write them, nested ones with their place
// ("m_pages[1].m_slots").
std::vector<std::string> RequiredFieldKeys(Component& component);

} // namespace platform
