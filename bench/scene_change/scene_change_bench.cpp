// Scene changes of the shipped game, headless at 1080 x 1920 with software drawing: from the tap (press and
// release) on the first picture of the level select, or on the colouring scene's sticker button, to the end
// of the frame that draws the scene arrived at. The picture goes to the sticker scene untouched and, in
// another benchmark, with a fill to write. The frames in between step without drawing, as the wait of the
// button's feedback does in a window. Baseline in the same run: a frame of the scene arrived at, drawn with
// nothing changed (x_frame).

#include "app/components.hpp"
#include "coloring/game/coloring_level.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring/game/coloring_picker_controller.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/input.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kFirstPicture = "Canvas/Pages/Page1/Slot1";
constexpr const char* kStickerButton = "Canvas/Main/TopBar/ToSticker";

class Game {
public:
    Game()
        : m_data(std::filesystem::temp_directory_path() /
                 ("mirabeck-scene-change-bench-" + std::to_string(::getpid()))),
          m_runtime(platform::RuntimeOptions{
              MIRABECK_ASSETS_DIR, m_data, {1080.0f, 1920.0f}, 1, m_data / "Pictures"}),
          m_renderer(1080, 1920, m_runtime.GetLog()) {
        app::RegisterGameComponents(m_runtime.GetRegistry());
        m_runtime.SetFrameRenderer(&m_renderer);
    }
    ~Game() { std::filesystem::remove_all(m_data); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The scene loaded and settled past its arrival, its frame drawn once.
    void Open(const char* scene) {
        if (!m_runtime.LoadScene(scene)) {
            std::abort();
        }
        for (int i = 0; i < 60; ++i) {
            m_runtime.Step(kFrame);
        }
        DrawFrame();
    }
    void DrawFrame() {
        m_renderer.RequestFrame();
        m_runtime.Step(kFrame);
    }
    // The largest area of the picture, its background, filled with the next of the first two swatches.
    void Fill(int i) {
        auto& level = *m_runtime.GetActiveScene()
                           ->Find("Canvas/Main")
                           ->GetComponent<Mirabeck::Coloring::ColoringLevel>();
        level.GetColorPicker()->CheckColor(i % 2 == 0 ? "1" : "2");
        platform::Vector2 corners[4];
        level.GetColorObject()->GetRectTransform().GetWorldCorners(corners);
        level.GetColorObject()->OnTap(corners[1] + (corners[3] - corners[1]) * 0.05f);
    }
    // Seconds from the tap on the node to the end of the frame that draws `arrival`.
    double TapUntilDrawn(const char* node, std::string_view arrival) {
        platform::Vector2 corners[4];
        m_runtime.GetActiveScene()->Find(node)->GetComponent<platform::RectTransform>()->GetWorldCorners(
            corners);
        const platform::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        const auto start = std::chrono::steady_clock::now();
        m_runtime.GetInput().PushTouchDown(0, centre, platform::TouchSource::Mouse);
        m_runtime.GetInput().PushTouchUp(0, centre);
        for (int i = 0; m_runtime.GetActiveScene()->GetName() != arrival; ++i) {
            if (i > 600) {
                std::abort();
            }
            m_runtime.Step(kFrame);
        }
        DrawFrame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double FrameSeconds() {
        const auto start = std::chrono::steady_clock::now();
        DrawFrame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::filesystem::path m_data;
    platform::Runtime m_runtime;
    platform::ScreenRenderer m_renderer;
};

// Times `change` from `from` to `to`, `prepare` running untimed before each, against a drawn frame of `to`.
template <class Prepare>
void MeasureChange(benchmark::State& state, const char* from, const char* node, const char* to,
                   Prepare prepare) {
    Game game;
    double changes = 0.0;
    int i = 0;
    for (auto _ : state) {
        game.Open(from);
        prepare(game, ++i);
        const double seconds = game.TapUntilDrawn(node, to);
        state.SetIterationTime(seconds);
        changes += seconds;
    }
    double frames = 0.0;
    constexpr int kFrames = 10;
    for (int f = 0; f < kFrames; ++f) {
        frames += game.FrameSeconds();
    }
    state.counters["x_frame"] = (changes / static_cast<double>(state.iterations())) / (frames / kFrames);
}

void LevelSelectToPicture(benchmark::State& state) {
    MeasureChange(state, "LevelSelect", kFirstPicture, "Game", [](Game&, int) {});
}

void PictureToStickerScene(benchmark::State& state) {
    MeasureChange(state, "Game", kStickerButton, "Sticker", [](Game&, int) {});
}

void ColouredPictureToStickerScene(benchmark::State& state) {
    MeasureChange(state, "Game", kStickerButton, "Sticker", [](Game& game, int i) { game.Fill(i); });
}

BENCHMARK(LevelSelectToPicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PictureToStickerScene)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ColouredPictureToStickerScene)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
