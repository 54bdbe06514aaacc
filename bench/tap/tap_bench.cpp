// One tap on the shipped colouring scene, picture 0 (2000 x 1500): the screen point turned into a pixel,
// the fill of the largest area (the background), the undo record and the upload mark; then the same with
// the frame that shows it drawn (the texture uploaded to the software renderer); and leaving the picture
// (artwork and thumbnail written). Each against memset of the picture's bytes in the same run (x_memset).

#include "app/components.hpp"
#include "coloring/game/coloring_level.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring/game/coloring_picker_controller.hpp"
#include "fill/timing.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"

#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace Mirabeck::Coloring::Bench {
namespace {

// The colouring scene headless at 1080 x 1920 on a data folder of its own.
class Scene {
public:
    Scene()
        : m_data(std::filesystem::temp_directory_path() /
                 ("mirabeck-tap-bench-" + std::to_string(::getpid()))),
          m_runtime(platform::RuntimeOptions{
              MIRABECK_ASSETS_DIR, m_data, {1080.0f, 1920.0f}, 1, m_data / "Pictures"}),
          m_renderer(1080, 1920, m_runtime.GetLog()) {
        app::RegisterGameComponents(m_runtime.GetRegistry());
        m_runtime.SetFrameRenderer(&m_renderer);
        (void)m_runtime.LoadScene("Game");
        m_runtime.Step(1.0f / 60.0f);
        m_runtime.Step(1.0f / 60.0f);
    }
    ~Scene() { std::filesystem::remove_all(m_data); }

    ColoringLevel& Level() {
        return *m_runtime.GetActiveScene()->Find("Canvas/Main")->GetComponent<ColoringLevel>();
    }
    ColoringObject& Picture() { return *Level().GetColorObject(); }
    // The background, near the picture's top-left corner.
    platform::Vector2 BackgroundPoint() {
        platform::Vector2 corners[4];
        Picture().GetRectTransform().GetWorldCorners(corners);
        return corners[1] + (corners[3] - corners[1]) * 0.05f;
    }
    // Alternates between the first two swatches so that every tap repaints the area.
    void Tap(int i) {
        Level().GetColorPicker()->CheckColor(i % 2 == 0 ? "1" : "2");
        Picture().OnTap(BackgroundPoint());
    }
    void DrawFrame() {
        m_renderer.RequestFrame();
        m_runtime.Step(1.0f / 60.0f);
    }

private:
    std::filesystem::path m_data;
    platform::Runtime m_runtime;
    platform::ScreenRenderer m_renderer;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

std::size_t PictureBytes() {
    return TheScene().Picture().GetTexture()->GetRawData().size();
}

void MemsetPicture(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(PictureBytes());
    int i = 0;
    for (auto _ : state) {
        std::memset(buffer.data(), ++i & 0xff, buffer.size());
        benchmark::ClobberMemory();
    }
}

// Times each step itself, so that the counter compares like with like.
template <class Step> void Run(benchmark::State& state, Step step) {
    double seconds = 0.0;
    int i = 0;
    for (auto _ : state) {
        seconds += MeanSeconds([&](int) { step(++i); }, 1);
    }
    state.counters["x_memset"] =
        seconds / static_cast<double>(state.iterations()) / MemsetSeconds(PictureBytes());
}

void TapLargestArea(benchmark::State& state) {
    Run(state, [](int i) { TheScene().Tap(i); });
}

void TapLargestAreaAndDrawTheFrame(benchmark::State& state) {
    Run(state, [](int i) {
        TheScene().Tap(i);
        TheScene().DrawFrame();
    });
}

void DrawFrameWithoutTap(benchmark::State& state) {
    Run(state, [](int) { TheScene().DrawFrame(); });
}

void LeavePicture(benchmark::State& state) {
    Run(state, [](int) { TheScene().Picture().OnSaveTexture(); });
}

BENCHMARK(MemsetPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(TapLargestArea)->Unit(benchmark::kMillisecond);
BENCHMARK(TapLargestAreaAndDrawTheFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFrameWithoutTap)->Unit(benchmark::kMillisecond);
BENCHMARK(LeavePicture)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Mirabeck::Coloring::Bench
