#pragma once

namespace platform {

class Node;

// Owns the scenes and drives frames. (Being built: only what nodes rely on is declared so far.)
class Runtime {
public:
    // Destroys the node at the end of the frame; a node already gone is skipped.
    void ScheduleDestroy(Node& node);
    // Removes the node's destroyed components at the end of the frame.
    void ScheduleComponentCleanup(Node& node);
};

} // namespace platform
