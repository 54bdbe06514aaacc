// One tap on the shipped colouring scene, picture 0 (2000 x 1500): the screen point turned into a pixel,
// the fill of the largest area (the background), the undo record and the upload mark; then the same with
// the frame that shows it drawn (the texture uploaded to the software renderer); and leaving the picture
// (artwork and thumbnail written). Each against memset of the picture's bytes in the same run (x_memset).
// A tap on a small area (the cat's face) with the upload of the frame that shows it is timed twice, with
// only the rows the fill changed uploaded and with the whole picture uploaded; its frame is drawn onto a
// small surface, so that the upload is what the drawing costs.

#include "app/components.hpp"
#include "coloring/game/coloring_level.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring/game/coloring_picker_controller.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "support/timing.hpp"

#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace Mirabeck::Coloring::Bench {
namespace {

// The colouring scene headless at 1080 x 1920 on a data folder of its own, drawn onto a surface of the
// given size (the top-left part of the screen).
class Scene {
public:
    Scene(const std::string& name, int surfaceWidth, int surfaceHeight)
        : m_data(std::filesystem::temp_directory_path() /
                 ("mirabeck-tap-bench-" + name + "-" + std::to_string(::getpid()))),
          m_runtime(platform::RuntimeOptions{
              MIRABECK_ASSETS_DIR, m_data, {1080.0f, 1920.0f}, 1, m_data / "Pictures"}),
          m_renderer(surfaceWidth, surfaceHeight, m_runtime.GetLog()) {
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
    // The cat's face, a small area in the middle of the picture.
    platform::Vector2 FacePoint() {
        platform::Vector2 corners[4];
        Picture().GetRectTransform().GetWorldCorners(corners);
        return corners[1] + platform::Vector2::Scale(corners[3] - corners[1], {0.5f, 0.4f});
    }
    // Alternates between the first two swatches so that every tap repaints the area.
    void Tap(int i) { TapAt(i, BackgroundPoint()); }
    void TapAt(int i, platform::Vector2 point) {
        Level().GetColorPicker()->CheckColor(i % 2 == 0 ? "1" : "2");
        Picture().OnTap(point);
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
    static Scene scene("full", 1080, 1920);
    return scene;
}

Scene& TheSmallSurfaceScene() {
    static Scene scene("small", 108, 192);
    return scene;
}

std::size_t PictureBytes() {
    return TheScene().Picture().GetTexture()->GetRawData().size();
}

void MemsetPicture(benchmark::State& state) {
    ColdBuffers buffers(PictureBytes());
    int i = 0;
    for (auto _ : state) {
        std::memset(buffers.Next(), ++i & 0xff, buffers.Bytes());
        benchmark::ClobberMemory();
    }
}

// Times each step itself (the reported time), so that the counter compares like with like: what the step
// works on leaves the cache first, as the baseline's buffer has.
template <class Step> void Run(benchmark::State& state, Step step) {
    double seconds = 0.0;
    int i = 0;
    for (auto _ : state) {
        EvictCaches();
        const double stepSeconds = MeanSeconds([&](int) { step(++i); }, 1);
        state.SetIterationTime(stepSeconds);
        seconds += stepSeconds;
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

void TapFaceAndUploadTheChangedRows(benchmark::State& state) {
    Run(state, [](int i) {
        Scene& scene = TheSmallSurfaceScene();
        scene.TapAt(i, scene.FacePoint());
        scene.DrawFrame();
    });
}

// As every tap did before: the whole picture marked for upload.
void TapFaceAndUploadTheWholePicture(benchmark::State& state) {
    Run(state, [](int i) {
        Scene& scene = TheSmallSurfaceScene();
        scene.TapAt(i, scene.FacePoint());
        scene.Picture().GetTexture()->Apply();
        scene.DrawFrame();
    });
}

void LeavePicture(benchmark::State& state) {
    Run(state, [](int) { TheScene().Picture().OnSaveTexture(); });
}

BENCHMARK(MemsetPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(TapLargestArea)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TapLargestAreaAndDrawTheFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFrameWithoutTap)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TapFaceAndUploadTheChangedRows)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TapFaceAndUploadTheWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LeavePicture)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Mirabeck::Coloring::Bench
