// The shipped colouring and sticker scenes drawn by the software renderer at 1080 x 1920 (the draw list
// built and drawn, no engine step), each against one full-screen texture copy in the same run (x_copy).
#include "app/components.hpp"
#include "full_screen_copy.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/scene/runtime.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace Mirabeck::Coloring::Bench {
namespace {

// Loads a shipped scene into a real runtime, steps it until it has settled, then draws that same
// still state over and over. ShippedScene owns the data folder, the runtime and the screen
// renderer, and DrawScene times its Draw and relates the mean to a full-screen copy.
constexpr float kFrame = 1.0f / 60.0f;

class ShippedScene {
public:
    explicit ShippedScene(const char* scene)
        : m_data(std::filesystem::temp_directory_path() /
                 ("mirabeck-draw-bench-" + std::string(scene) + "-" + std::to_string(::getpid()))),
          m_runtime(platform::RuntimeOptions{MIRABECK_ASSETS_DIR,
                                             m_data,
                                             {SoftwareScreen::kWidth, SoftwareScreen::kHeight},
                                             1,
                                             m_data / "Pictures"}),
          m_renderer(SoftwareScreen::kWidth, SoftwareScreen::kHeight, m_runtime.GetLog()) {
        // Registered before LoadScene, so the game's component types are known when the scene is
        // read.
        app::RegisterGameComponents(m_runtime.GetRegistry());
        m_runtime.SetFrameRenderer(&m_renderer);
        if (!m_runtime.LoadScene(scene)) {
            std::abort();
        }
        // Past the arrival: the first tweens have settled into play.
        for (int i = 0; i < 120; ++i) {
            // 120 steps of 1/60 s are two seconds of play.
            m_runtime.Step(kFrame);
        }
    }
    // The destructor deletes the data folder, so a copy would remove it while the other object
    // still used it.
    ShippedScene(const ShippedScene&) = delete;
    ShippedScene& operator=(const ShippedScene&) = delete;
    ~ShippedScene() { std::filesystem::remove_all(m_data); }
    void Draw() {
        // No step runs between draws, so each one asks for its frame explicitly.
        m_renderer.RequestFrame();
        m_renderer.RenderFrame(m_runtime);
    }

private:
    // Declaration order matters: the runtime is built from the folder, and the renderer from the
    // runtime's log.
    std::filesystem::path m_data;
    platform::Runtime m_runtime;
    platform::ScreenRenderer m_renderer;
};

void DrawScene(benchmark::State& state, const char* name) {
    ShippedScene scene(name);
    // An untimed draw first, so that work done only on the first one stays out of the figures.
    scene.Draw();
    double seconds = 0.0;
    for (auto _ : state) {
        seconds += MeanSeconds([&](int) { scene.Draw(); }, 1);
    }
    state.counters["x_copy"] = seconds / static_cast<double>(state.iterations()) / FullScreenCopySeconds();
}

void BM_DrawColouringScene(benchmark::State& state) {
    DrawScene(state, "Game");
}
void BM_DrawStickerScene(benchmark::State& state) {
    DrawScene(state, "Sticker");
}

BENCHMARK(BM_DrawColouringScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawStickerScene)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Mirabeck::Coloring::Bench
