#pragma once

#include "platform/core/math.hpp"
#include "platform/core/result.hpp"
#include "platform/ui/input.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A point of a script: screenshot pixels (origin top left) or a point of a named node's on-screen rectangle
// at fractions from its top-left corner.
struct ScriptPoint {
    bool isNode = false;
    platform::Vector2 pixel;
    std::string node;
    platform::Vector2 fraction{0.5f, 0.5f};
};

enum class CommandKind {
    Wait,
    Tap,
    Drag,
    Pinch,
    Key,
    Pause,
    Resume,
    Shot,
    DumpTree,
    DumpFrames,
    DumpScene,
    ExpectScene
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Wait;
    int line = 0;
    std::vector<ScriptPoint> points; // tap: 1, drag: 2, pinch: the centre
    std::vector<float> numbers;      // wait: seconds; drag: seconds; pinch: from, to, seconds
    std::string text;                // key name, shot name, scene name
};

// Parses a whole script, a byte-order mark before it skipped; an error names the line and what is wrong,
// and nothing of the script runs.
platform::Result<std::vector<ScriptCommand>> ParseScript(std::string_view text);

// The key a script names ("S", "7", "Escape"), as the input knows it; nothing for another name.
std::optional<platform::Key> ScriptKey(std::string_view name);

} // namespace app
