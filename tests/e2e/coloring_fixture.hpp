#pragma once

#include "coloring/game/coloring_level.hpp"
#include "platform/core/node.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/scene/runtime.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantor::Audio {
class SfxManager;
}

namespace gametest {

// An assets folder for scene tests: the built resources, scenes and templates.
class GameAssets {
public:
    struct Options {
        // Without it there is no sticker scene for the colouring scene's button to open.
        bool withStickerScene = true;
        // Replaces the palette of the colour picker: the JSON list of its pages.
        std::string palette;
    };
    GameAssets() : GameAssets(Options{}) {}
    explicit GameAssets(const Options& options);
    const std::filesystem::path& Path() const { return m_dir.Path(); }

private:
    testsupport::TempDir m_dir;
};

// The shipped colouring scene running headless on a data folder that can outlive it, so a second run
// can reopen what the first one saved.
class GameRun {
public:
    GameRun(const GameAssets& assets, const std::filesystem::path& dataDir,
            platform::Vector2 screen = {1080.0f, 1920.0f});

    platform::Runtime& Get() { return *m_runtime; }
    void Step(int frames = 1);
    // Press and release at a screen point over two frames.
    void Press(platform::Vector2 screen);
    // A press, then the frames for a button to spring back and act.
    void Tap(platform::Vector2 screen);
    // One finger from one point to another in `steps` moves.
    void Drag(platform::Vector2 from, platform::Vector2 to, int steps = 6);
    void TapNode(std::string_view path);
    // Two fingers about a centre, from one distance to another in `steps` moves, held down afterwards.
    void PinchDown(platform::Vector2 centre, float fromDistance);
    void PinchMove(platform::Vector2 centre, float toDistance, int steps = 4);
    void PinchUp(platform::Vector2 centre, float distance);

    platform::Node& Node(std::string_view path);
    template <class T> T& Get(std::string_view path) {
        T* component = Node(path).GetComponent<T>();
        if (component == nullptr) {
            throw std::runtime_error("no such component on " + std::string(path));
        }
        return *component;
    }
    // The screen point at fractions u, v of a node's rectangle from its top-left corner, as scripts name it.
    platform::Vector2 PointOf(std::string_view path, float u = 0.5f, float v = 0.5f);
    platform::Vector2 PointOf(const platform::Node& node, float u = 0.5f, float v = 0.5f);
    Mirabeck::Coloring::ColoringLevel& Level() {
        return Get<Mirabeck::Coloring::ColoringLevel>("Canvas/Main");
    }
    Vantor::Audio::SfxManager& Sfx();
    // The next frame as drawn.
    platform::Texture Screenshot();
    platform::ScreenRenderer& Renderer() { return *m_renderer; }

private:
    std::unique_ptr<platform::Runtime> m_runtime;
    std::unique_ptr<platform::ScreenRenderer> m_renderer;
};

// A test on the shipped colouring scene, opened on picture 0 with no saved artwork.
class ColoringSceneTest : public ::testing::Test {
protected:
    void SetUp() override { m_run.emplace(m_assets, m_data.Path()); }
    GameRun& Run() { return *m_run; }
    // Closes the scene and opens it again on the same data folder.
    void Reopen() {
        m_run.reset();
        m_run.emplace(m_assets, m_data.Path());
    }

    GameAssets m_assets;
    testsupport::TempDir m_data;
    std::optional<GameRun> m_run;
};

inline constexpr float kFrame = 1.0f / 60.0f;
// Frames enough for a button's 0.05 s feedback and the action after it.
inline constexpr int kSpringFrames = 6;

} // namespace gametest
