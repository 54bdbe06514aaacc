#pragma once

#include "app/script.hpp"
#include "platform/core/result.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Node;
class Runtime;
class Texture;
} // namespace platform

namespace app {

enum class ScriptStatus { Running, Finished, Failed };

// Plays a parsed script into a runtime, one frame at a time: taps, drags and pinches become touch events
// over the frames they span; pauses, shots, dumps and scene checks happen between frames.
class ScriptRunner {
public:
    // Draws the current frame and returns its pixels, or why it cannot.
    using Capture = std::function<platform::Result<platform::Texture>()>;

    // How many frames have been drawn so far.
    using DrawnFrames = std::function<std::uint64_t()>;

    ScriptRunner(std::vector<ScriptCommand> commands, platform::Runtime& runtime, Capture capture,
                 std::filesystem::path outputDir, DrawnFrames drawnFrames = nullptr);

    // Queues the input of the coming frame of `dt` seconds; runs the commands that take no frame first.
    ScriptStatus BeforeFrame(float dt);
    // Every command has run.
    bool IsDone() const { return m_index >= m_commands.size(); }
    // Why the script failed, when it did.
    const std::string& GetFailure() const { return m_failure; }

private:
    // Makes the screenshot folder; a folder that cannot be made fails the script at that line.
    bool MakeOutputDir(int line);
    bool RunInstant(const ScriptCommand& command);
    void DumpFrames(int line);
    // Writes a text file into the screenshot folder; a file that cannot be written fails the script there.
    void WriteOutput(int line, const std::string& fileName, const std::string& text);
    bool Resolve(const ScriptPoint& point, int line, platform::Vector2& out);
    void Fail(int line, const std::string& why);
    void Advance();

    std::vector<ScriptCommand> m_commands;
    platform::Runtime& m_runtime;
    Capture m_capture;
    std::filesystem::path m_outputDir;
    DrawnFrames m_drawnFrames;
    // Every "dump frames" of the run so far, written out whole each time.
    std::string m_frameDumps;
    std::size_t m_index = 0;
    int m_frame = 0;        // frames the current command has run
    float m_elapsed = 0.0f; // seconds the current command has run
    std::vector<platform::Vector2> m_resolved;
    std::string m_failure;
    bool m_failed = false;
};

// The first active node, depth-first over the kept-alive nodes and the scene, whose path is `suffix` or
// ends with "/" + `suffix`.
platform::Node* FindNodeBySuffix(platform::Runtime& runtime, std::string_view suffix);
// A node's on-screen bounds in screenshot pixels (origin top left): x, y, width, height.
platform::Rect ScreenshotRect(const platform::Node& node, platform::Vector2 screenSize);
// The node tree as {"nodes": [{"name", "path", "active", "rect", "children"}]}, rects in screenshot pixels.
std::string DumpTree(platform::Runtime& runtime);

} // namespace app
