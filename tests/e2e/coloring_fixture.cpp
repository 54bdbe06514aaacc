/*
 * Prepares a temporary assets folder, runs the colouring scene on it and plays touch input into it
 * frame by frame. GameAssets makes its edits to the scene file before a GameRun loads it. The
 * input helpers push touch events and then call Step, which advances the game by a fixed 1/60 s,
 * so timing does not depend on the machine. Paths are looked up in the scene that is active at the
 * time of the call, and PointOf turns a node's rectangle into the screen point to touch.
 */
#include "coloring_fixture.hpp"

#include "app/components.hpp"
#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "core/vantor_engine.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/input.hpp"

#include <fstream>
#include <sstream>

namespace gametest {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which ReplacePalette then reports as a missing palette.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The list after "m_colorSelectionData", up to its matching bracket, becomes `palette`.
void ReplacePalette(std::string& text, const std::string& palette) {
    // The search is on plain text, so the scene file must have exactly one space after the colon
    // and the list's opening bracket straight after it.
    const std::string key = "\"m_colorSelectionData\": ";
    const std::size_t open = text.find(key);
    if (open == std::string::npos) {
        throw std::runtime_error("the colouring scene has no palette");
    }
    std::size_t end = open + key.size();
    // Depth goes up at each '[' and down at each ']'. For [[1], [2]] it runs 1, 2, 1, 2, 1, 0 and
    // stops at the last bracket. Brackets inside strings would count as well.
    for (int depth = 0; end < text.size(); ++end) {
        depth += text[end] == '[' ? 1 : text[end] == ']' ? -1 : 0;
        if (depth == 0) {
            break;
        }
    }
    // The closing bracket at `end` goes too, hence the + 1: a list from 100 to 109 is 10
    // characters.
    text.replace(open + key.size(), end + 1 - (open + key.size()), palette);
}

} // namespace

GameAssets::GameAssets(const Options& options) {
    const fs::path built = testsupport::BuiltAssetsPath();
    // Resources are linked, not copied, so a write below this folder would reach the built assets.
    // Scenes and templates are copies that a test may edit.
    fs::create_directory_symlink(built / "resources", Path() / "resources");
    // Without the recursive option this copies the files directly in the folder, not those in
    // subfolders.
    fs::copy(built / "scenes", Path() / "scenes");
    fs::copy(built / "templates", Path() / "templates");
    if (!options.withStickerScene) {
        fs::remove(Path() / "scenes" / "Sticker.json");
    }
    const fs::path scene = Path() / "scenes" / "Game.json";
    std::string text = ReadText(scene);
    if (!options.palette.empty()) {
        ReplacePalette(text, options.palette);
    }
    std::ofstream(scene, std::ios::binary) << text;
}

GameRun::GameRun(const GameAssets& assets, const fs::path& dataDir, platform::Vector2 screen)
    : m_runtime(std::make_unique<platform::Runtime>(
          platform::RuntimeOptions{assets.Path(), dataDir, screen, 1, dataDir / "Pictures"})),
      m_renderer(std::make_unique<platform::ScreenRenderer>(
          static_cast<int>(screen.x), static_cast<int>(screen.y), m_runtime->GetLog())) {
    // The scene file names its components by type, so the types must be registered before
    // LoadScene. The renderer uses the runtime's log, which is why m_runtime is declared, and so
    // built, before m_renderer.
    app::RegisterGameComponents(m_runtime->GetRegistry());
    m_runtime->SetFrameRenderer(m_renderer.get());
    if (platform::Result<void> loaded = m_runtime->LoadScene("Game"); !loaded) {
        throw std::runtime_error(loaded.ErrorMessage());
    }
    Step(2);
}

void GameRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_runtime->Step(kFrame);
    }
}

void GameRun::Press(platform::Vector2 screen) {
    m_runtime->GetInput().PushTouchDown(0, screen);
    // A frame between down and up lets the game see the finger held before it lifts.
    Step();
    m_runtime->GetInput().PushTouchUp(0, screen);
    Step();
}

void GameRun::Tap(platform::Vector2 screen) {
    Press(screen);
    // With the two frames of the press, a tap takes 8 frames, about 0.13 s.
    Step(kSpringFrames);
}

void GameRun::Drag(platform::Vector2 from, platform::Vector2 to, int steps) {
    m_runtime->GetInput().PushTouchDown(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // With 6 steps the finger goes to 1/6, 2/6 and so on, and the last move lands on `to`
        // before the release.
        m_runtime->GetInput().PushTouchMove(
            0, platform::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    m_runtime->GetInput().PushTouchUp(0, to);
    Step(2);
}

Vantor::Audio::SfxManager& GameRun::Sfx() {
    return *Vantor::Core::VantorEngine::GetInstance()
                ->GetSystem<Vantor::Audio::AudioSystem>()
                ->GetManager<Vantor::Audio::SfxManager>();
}

void GameRun::TapNode(std::string_view path) {
    Tap(PointOf(path));
}

namespace {
platform::Vector2 Finger(platform::Vector2 centre, float distance, int side) {
    // Each finger stands half the distance from the centre: at x = 540 and distance 200 they are
    // at 440 and 640.
    return {centre.x + static_cast<float>(side) * distance * 0.5f, centre.y};
}
} // namespace

void GameRun::PinchDown(platform::Vector2 centre, float fromDistance) {
    m_runtime->GetInput().PushTouchDown(0, Finger(centre, fromDistance, -1));
    m_runtime->GetInput().PushTouchDown(1, Finger(centre, fromDistance, 1));
    Step();
}

void GameRun::PinchMove(platform::Vector2 centre, float toDistance, int steps) {
    for (int i = 0; i < steps; ++i) {
        // Equal steps towards the end distance, measured from where the fingers are now.
        const platform::Touch& left = m_runtime->GetInput().GetTouch(0);
        const platform::Touch& right = m_runtime->GetInput().GetTouch(1);
        const float now = platform::Vector2::Distance(left.position, right.position);
        // From 100 to 300 in 4 steps: 100 + 200 / 4 = 150, then 150 + 150 / 3 = 200, then 250 and
        // 300. The last step divides by 1 and so ends on the target. Both touches must already be
        // down from PinchDown.
        const float next = now + (toDistance - now) / static_cast<float>(steps - i);
        m_runtime->GetInput().PushTouchMove(0, Finger(centre, next, -1));
        m_runtime->GetInput().PushTouchMove(1, Finger(centre, next, 1));
        Step();
    }
}

void GameRun::PinchUp(platform::Vector2 centre, float distance) {
    m_runtime->GetInput().PushTouchUp(0, Finger(centre, distance, -1));
    m_runtime->GetInput().PushTouchUp(1, Finger(centre, distance, 1));
    Step(2);
}

platform::Node& GameRun::Node(std::string_view path) {
    // Inactive nodes are found too; tests use this to check that a popup is hidden. A reference
    // from here belongs to its scene and must not be used after a scene change.
    platform::Node* found = m_runtime->GetActiveScene()->Find(path);
    if (found == nullptr) {
        throw std::runtime_error("no node " + std::string(path));
    }
    return *found;
}

platform::Vector2 GameRun::PointOf(std::string_view path, float u, float v) {
    return PointOf(Node(path), u, v);
}

platform::Vector2 GameRun::PointOf(const platform::Node& node, float u, float v) {
    platform::Vector2 corners[4];
    node.GetRectTransform().GetWorldCorners(corners);
    const platform::Vector2 topLeft = corners[1];
    // Takes x along the top edge and y along the left edge, which suits a rectangle that is not
    // rotated. A top-left of (40, 1500), right edge at 1040 and bottom at 750 give (290, 937.5)
    // for u = 0.25, v = 0.75.
    return {topLeft.x + (corners[2].x - topLeft.x) * u, topLeft.y + (corners[0].y - topLeft.y) * v};
}

platform::Texture GameRun::Screenshot() {
    // The request comes before the step because that step draws the frame, so a screenshot also
    // moves the game on by one frame.
    m_renderer->RequestFrame();
    Step();
    return m_renderer->ReadScreen().Value();
}

} // namespace gametest
