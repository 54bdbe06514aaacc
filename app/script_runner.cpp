/*
 * Plays parsed commands into a runtime as input events and output files. BeforeFrame drives it:
 * commands that take no frame go through RunInstant one after another, and the first that needs
 * frames has its points resolved once, then pushes its input frame by frame. The position in the
 * script and the progress of the current command are reset together by Advance. Steps report
 * trouble through Fail, after which no further command runs. Script points and dumped rectangles
 * count y down from the top, while layout and input count it up from the bottom, so the helpers
 * here flip between the two.
 */
#include "app/script_runner.hpp"

#include "platform/core/node.hpp"
#include "platform/core/quoted.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/field_dump.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/tree_dump.hpp"
#include "platform/ui/input.hpp"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using platform::Vector2;

constexpr int kMouse = 0;
// Ids distinct from each other and from kMouse, so that each finger's down, moves and up belong to
// one touch.
constexpr int kPinchFingers[2] = {1, 2};

// The suffix must start at a path segment: "Play" matches "Play" and "Menu/Play", but not
// "Menu/AutoPlay".
bool EndsWithPath(const std::string& path, std::string_view suffix) {
    if (path.size() < suffix.size() ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    // The sizes are compared first because for equal ones the index before the suffix would wrap
    // below zero.
    return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

platform::Node* FindBelow(platform::Node& root, std::string_view suffix) {
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
        platform::Node& child = root.GetChild(i);
        // An inactive node hides its whole subtree, even children that are active themselves.
        if (!child.IsActiveSelf()) {
            continue;
        }
        // The node is tested before its children, so the outermost match on a branch wins.
        if (EndsWithPath(child.GetPath(), suffix)) {
            return &child;
        }
        if (platform::Node* found = FindBelow(child, suffix)) {
            return found;
        }
    }
    return nullptr;
}

// Seconds as a count of frames of dt, at least one.
int Frames(float seconds, float dt) {
    // 0.5 s at a dt of 0.125 gives 4 frames. 0.01 s at 0.05 rounds to 0 and is raised to 1, which
    // also keeps the callers' division by the count valid.
    return std::max(1, static_cast<int>(std::lround(seconds / dt)));
}

} // namespace

platform::Node* FindNodeBySuffix(platform::Runtime& runtime, std::string_view suffix) {
    if (platform::Node* found = FindBelow(runtime.GetPersistentRoot(), suffix)) {
        return found;
    }
    platform::Scene* scene = runtime.GetActiveScene();
    return scene != nullptr ? FindBelow(scene->GetRoot(), suffix) : nullptr;
}

platform::Rect ScreenshotRect(const platform::Node& node, Vector2 screenSize) {
    const platform::Rect bounds = node.GetRectTransform().GetWorldBounds();
    // The top edge becomes the distance from the top: on a screen 600 high, bounds from y 100 to
    // 150 give y 450 and height 50.
    return {bounds.x, screenSize.y - bounds.YMax(), bounds.width, bounds.height};
}

std::string DumpTree(platform::Runtime& runtime) {
    const Vector2 screen = runtime.GetScreenSize();
    return platform::DumpScreenTree(
        runtime, [screen](const platform::Node& node) { return ScreenshotRect(node, screen); });
}

// The runtime is kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, platform::Runtime& runtime, Capture capture,
                           std::filesystem::path outputDir, DrawnFrames drawnFrames)
    : m_commands(std::move(commands)), m_runtime(runtime), m_capture(std::move(capture)),
      m_outputDir(std::move(outputDir)), m_drawnFrames(std::move(drawnFrames)) {}

// frames.json: {"dumps": [{"line", "time", "frames", "drawn"}, ...]}, one entry per dump so far.
void ScriptRunner::DumpFrames(int line) {
    const std::string entry = "{\"line\": " + std::to_string(line) +
                              ", \"time\": " + std::to_string(m_runtime.GetTime()) +
                              ", \"frames\": " + std::to_string(m_runtime.GetFrameCount()) +
                              ", \"drawn\": " + std::to_string(m_drawnFrames ? m_drawnFrames() : 0) + "}";
    // Only the entries are kept, without the enclosing brackets, so another can be joined on and
    // the text written is complete JSON each time.
    m_frameDumps += (m_frameDumps.empty() ? "" : ",\n ") + entry;
    WriteOutput(line, "frames.json", "{\"dumps\": [" + m_frameDumps + "]}\n");
}

void ScriptRunner::WriteOutput(int line, const std::string& fileName, const std::string& text) {
    if (!MakeOutputDir(line)) {
        return;
    }
    const auto path = m_outputDir / fileName;
    if (!m_runtime.GetFiles().WriteAllText(path, text).Ok()) {
        Fail(line, "cannot write " + platform::Quoted(path.string()));
    }
}

// Only records the failure, replacing an earlier one; the caller still has to return, and
// BeforeFrame stops at its next check of m_failed.
void ScriptRunner::Fail(int line, const std::string& why) {
    m_failed = true;
    m_failure = "script line " + std::to_string(line) + ": " + why;
}

void ScriptRunner::Advance() {
    ++m_index;
    m_frame = 0;
    m_elapsed = 0.0f;
    // BeforeFrame appends the next command's points and reads them from index 0, so none may be
    // left over.
    m_resolved.clear();
}

bool ScriptRunner::Resolve(const ScriptPoint& point, int line, Vector2& out) {
    const Vector2 screen = m_runtime.GetScreenSize();
    if (!point.isNode) {
        // On a screen 600 high, pixel y 20 becomes 580.
        out = {point.pixel.x, screen.y - point.pixel.y};
        return true;
    }
    // Node rectangles come from the layout, so it is applied before they are read.
    m_runtime.ApplyScreenLayout();
    const platform::Node* node = FindNodeBySuffix(m_runtime, point.node);
    if (node == nullptr) {
        Fail(line, "no active node matches " + platform::Quoted("@" + point.node));
        return false;
    }
    const platform::Rect r = ScreenshotRect(*node, screen);
    // The fraction runs down from the top edge, then the sum is flipped: y 450, height 50 and
    // fraction 0.5 give 475 from the top, which is 125 from the bottom.
    out = {r.x + point.fraction.x * r.width, screen.y - (r.y + point.fraction.y * r.height)};
    return true;
}

bool ScriptRunner::MakeOutputDir(int line) {
    std::error_code error;
    // A folder that already exists is no error, so this can run before each write.
    std::filesystem::create_directories(m_outputDir, error);
    if (error) {
        Fail(line, "cannot make the screenshot folder " + platform::Quoted(m_outputDir.string()) + ": " +
                       error.message());
        return false;
    }
    return true;
}

// True means the command is dealt with, even when it failed; false means it needs frames and
// nothing was done.
bool ScriptRunner::RunInstant(const ScriptCommand& command) {
    switch (command.kind) {
    case CommandKind::Pause:
    case CommandKind::Resume:
        m_runtime.SetPaused(command.kind == CommandKind::Pause);
        return true;
    case CommandKind::ExpectScene: {
        const platform::Scene* scene = m_runtime.GetActiveScene();
        const std::string actual = scene != nullptr ? scene->GetName() : "";
        if (actual != command.text) {
            Fail(command.line, "expected scene " + platform::Quoted(command.text) + ", but " +
                                   platform::Quoted(actual) + " is active");
        }
        return true;
    }
    case CommandKind::Shot: {
        // A missing capture function becomes an error of the same result type, so one check covers
        // both cases.
        const platform::Result<platform::Texture> frame =
            m_capture ? m_capture() : platform::Error{"nothing draws the screen"};
        if (!frame) {
            Fail(command.line, "cannot draw the frame for the screenshot: " + frame.ErrorMessage());
            return true;
        }
        const auto png = platform::EncodePng(frame.Value());
        if (!MakeOutputDir(command.line)) {
            return true;
        }
        const auto path = m_outputDir / (command.text + ".png");
        // The encoding is checked first, so its value is read only on success; a failed encoding
        // is reported as a failed write.
        if (!png.Ok() || !m_runtime.GetFiles().WriteAllBytes(path, png.Value()).Ok()) {
            Fail(command.line, "cannot write " + platform::Quoted(path.string()));
        }
        return true;
    }
    case CommandKind::DumpFrames:
        DumpFrames(command.line);
        return true;
    case CommandKind::DumpTree:
        WriteOutput(command.line, "tree.json", DumpTree(m_runtime));
        return true;
    case CommandKind::DumpScene:
        if (const platform::Scene* scene = m_runtime.GetActiveScene()) {
            WriteOutput(command.line, "scene.json",
                        platform::DumpSceneFile(scene->GetRoot(), &m_runtime.GetResources(),
                                                m_runtime.GetRegistry()) +
                            "\n");
        } else {
            Fail(command.line, "no scene is active");
        }
        return true;
    default:
        return false;
    }
}

// A call that pushes input returns Running, so those events get their frame before Finished is
// reported.
ScriptStatus ScriptRunner::BeforeFrame(float dt) {
    platform::Input& input = m_runtime.GetInput();
    while (!m_failed && m_index < m_commands.size()) {
        const ScriptCommand& command = m_commands[m_index];
        if (m_frame == 0 && RunInstant(command)) {
            Advance();
            continue;
        }
        // Points are resolved on the first frame only, so a node that moves during a drag or pinch
        // does not bend the gesture.
        if (m_frame == 0) {
            for (const ScriptPoint& point : command.points) {
                Vector2 p;
                if (!Resolve(point, command.line, p)) {
                    return ScriptStatus::Failed;
                }
                m_resolved.push_back(p);
            }
        }
        const int frame = m_frame++;
        m_elapsed += dt;
        switch (command.kind) {
        // With a dt of 0.25, a wait of 1 s goes on at the third frame (0.75 + 0.125) and ends at
        // the fourth (1 + 0.125). A wait of 0 still takes one frame.
        case CommandKind::Wait:
            // Half a frame early, as a count of whole frames rounds.
            if (m_elapsed + dt * 0.5f >= command.numbers[0]) {
                Advance();
            }
            return ScriptStatus::Running;
        case CommandKind::Key:
            // A name that is no key pushes nothing but still takes its frame.
            if (const auto key = ScriptKey(command.text)) {
                input.PushKeyDown(*key);
                input.PushKeyUp(*key);
            }
            Advance();
            return ScriptStatus::Running;
        case CommandKind::Tap:
            // Down and up in one frame: the input turns them into a press and, next frame, a release.
            if (frame == 0) {
                input.PushTouchDown(kMouse, m_resolved[0], platform::TouchSource::Mouse);
                input.PushTouchUp(kMouse, m_resolved[0]);
                return ScriptStatus::Running;
            }
            // The second frame has nothing to push, so the next command starts within it.
            Advance();
            continue;
        case CommandKind::Drag: {
            // The gesture takes one call more than the count: for 4 frames, down at the start,
            // moves at 1/4, 1/2 and 3/4, then the end point and the up on the fifth call.
            const int frames = Frames(command.numbers[0], dt);
            const Vector2 p = Vector2::Lerp(m_resolved[0], m_resolved[1],
                                            static_cast<float>(frame) / static_cast<float>(frames));
            if (frame == 0) {
                input.PushTouchDown(kMouse, m_resolved[0], platform::TouchSource::Mouse);
            } else if (frame < frames) {
                input.PushTouchMove(kMouse, p);
            } else {
                input.PushTouchMove(kMouse, m_resolved[1]);
                input.PushTouchUp(kMouse, m_resolved[1]);
                Advance();
            }
            return ScriptStatus::Running;
        }
        case CommandKind::Pinch: {
            const int frames = Frames(command.numbers[2], dt);
            // The count is taken afresh from each dt, so a longer frame can leave the frame number
            // above it; the cap keeps the fingers from passing their final distance.
            const float t = std::min(1.0f, static_cast<float>(frame) / static_cast<float>(frames));
            // The numbers are distances between the fingers, half of it on each side of the
            // centre: from 100 to 300 at t 0.5 is 200, so 100 each way.
            const float half = (command.numbers[0] + (command.numbers[1] - command.numbers[0]) * t) * 0.5f;
            const Vector2 offsets[2] = {{-half, 0.0f}, {half, 0.0f}};
            for (int f = 0; f < 2; ++f) {
                const Vector2 p = m_resolved[0] + offsets[f];
                if (frame == 0) {
                    input.PushTouchDown(kPinchFingers[f], p, platform::TouchSource::Emulated);
                } else {
                    input.PushTouchMove(kPinchFingers[f], p);
                }
                if (frame >= frames) {
                    input.PushTouchUp(kPinchFingers[f], p);
                }
            }
            // Advance waits until both fingers are lifted, because it clears the centre that the
            // second finger still reads.
            if (frame >= frames) {
                Advance();
            }
            return ScriptStatus::Running;
        }
        default:
            Advance();
        }
    }
    // A failure in the last command also ends the loop by index, so the flag decides the result.
    return m_failed ? ScriptStatus::Failed : ScriptStatus::Finished;
}

} // namespace app
