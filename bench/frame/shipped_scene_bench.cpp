// A frame of the shipped colouring and sticker scenes, engine work only (no drawing): input with a finger
// resting on the screen, pointer dispatch, every update, tweens and layout, side by side.
#include "app/components.hpp"
#include "measured_frames.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ShippedScene {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("scene-bench-" + std::to_string(getpid()));
    platform::Runtime runtime{
        platform::RuntimeOptions{MIRABECK_BENCH_ASSETS, data, {1080, 1920}, 1, data / "Pictures"}};

    explicit ShippedScene(const char* scene) {
        app::RegisterGameComponents(runtime.GetRegistry());
        if (!runtime.LoadScene(scene)) {
            std::abort();
        }
        runtime.GetInput().PushTouchDown(0, {540, 1500});
        // Past the arrival: parties, the banner and the first tweens have settled into play.
        for (int i = 0; i < 300; ++i) {
            Frame(i);
        }
    }
    ~ShippedScene() { std::filesystem::remove_all(data); }
    void Frame(int i) {
        runtime.GetInput().PushTouchMove(0, {540.0f + static_cast<float>(i % 7), 1500.0f});
        runtime.Step(kFrame);
    }
};

void MeasureSceneFrames(benchmark::State& state, const char* scene) {
    ShippedScene fixture(scene);
    MeasureFrames(state, [&fixture](int i) { fixture.Frame(i); });
}

void BM_ColouringSceneFrame(benchmark::State& state) {
    MeasureSceneFrames(state, "Game");
}
BENCHMARK(BM_ColouringSceneFrame)->Unit(benchmark::kMicrosecond);

// Every object of the sticker scene in play: stickers in the tray, clouds and the plane on their routes,
// the dog's tail wagging, about a hundred pretend objects updated each frame.
void BM_StickerSceneFrame(benchmark::State& state) {
    MeasureSceneFrames(state, "Sticker");
}
BENCHMARK(BM_StickerSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
