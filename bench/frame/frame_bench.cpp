// The engine's own cost of a frame: input and pointer dispatch, updates with running tweens, layout and
// draw submission to a renderer that records the quads and discards them.
#include "measured_frames.hpp"
#include "platform/core/component.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "tween/c_tween_chainer.hpp"
#include "tween/c_tween_fade.hpp"
#include "tween/c_tween_move.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace platform;
using namespace Vantor::Tween;

// Fixture builds a canvas of images, starts looping tweens on the first of them and gives the
// runtime a renderer that stops at the draw list. Frame queues a touch move and then steps the
// runtime once, so input, updates, tweens and drawing all run from that one call. The first
// benchmark times whole frames after a warm-up. The second never steps the runtime and only reads
// corners from the same nodes, as a floor to compare with.
constexpr int kImages = 300;
constexpr int kTweened = 100;
constexpr float kFrame = 1.0f / 60.0f;

class FixedMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(std::string_view text, int pixelSize) override {
        // Half the pixel size per character, so no font is needed: four characters at size 20
        // measure 40 by 20.
        return {static_cast<float>(text.size() * static_cast<std::size_t>(pixelSize)) * 0.5f,
                static_cast<float>(pixelSize)};
    }
};

// Builds the frame's quads as a screen renderer would, then drops them.
class RecordingRenderer final : public FrameRenderer {
public:
    void RenderFrame(Runtime& runtime) override {
        BuildDrawList(runtime.CollectCanvasRoots(), m_measurer, m_list);
        benchmark::DoNotOptimize(m_list.GetQuads().data());
    }

private:
    FixedMeasurer m_measurer;
    DrawList m_list;
};

// A screen's chainer, advanced by its owner every frame.
class ChainerOwner final : public Component {
public:
    std::string_view TypeName() const override { return "ChainerOwner"; }
    void OnUpdate(float dt) override { chainer.Update(dt); }
    CTweenChainer chainer;
};

struct Fixture {
    // The process id keeps simultaneous runs apart, but fixtures in one process share this path,
    // so one must be gone before the next is built.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("frame-bench-" + std::to_string(getpid()));
    std::unique_ptr<Runtime> runtime;
    RecordingRenderer renderer;

    Fixture() {
        std::filesystem::create_directories(assets / "scenes");
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete before the runtime is created.
        std::ofstream(assets / "scenes" / "build.json") << R"({"scenes": ["Bench"]})";
        std::ofstream(assets / "scenes" / "Bench.json") << R"({"nodes": []})";
        runtime = std::make_unique<Runtime>(
            RuntimeOptions{assets, assets / "data", {1080, 1920}, 1, assets / "data" / "Pictures"});
        (void)runtime->LoadScene("Bench");
        Node& canvas = runtime->CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        auto& owner = canvas.AddComponent<ChainerOwner>();
        for (int i = 0; i < kImages; ++i) {
            Node& node = canvas.CreateChild("Image");
            // x stays within -500 to 499 and y within -900 to 899: image 30 gets 1110 % 1000 - 500
            // = 110 - 500 = -390 and 1590 - 900 = 690.
            node.GetRectTransform().SetAnchoredPosition(
                {static_cast<float>((i * 37) % 1000 - 500), static_cast<float>((i * 53) % 1800 - 900)});
            node.GetRectTransform().SetLocalEulerAngles({0, 0, static_cast<float>(i % 90)});
            node.AddComponent<Image>();
            if (i < kTweened) {
                std::shared_ptr<ITween> tween;
                // Even images move and odd ones fade, 50 of each.
                if (i % 2 == 0) {
                    auto move = std::make_shared<CTweenMove>(node, Vector2{200, 100}, 0.5f, Easing::OutQuad);
                    // The warm-up alone lasts 120 / 60 = 2 seconds, so without a loop a short
                    // tween would be over before measuring starts.
                    move->SetLoop(-1, Loop::Yoyo);
                    tween = move;
                } else {
                    auto fade = std::make_shared<CTweenFade>(node, 0.2f, 0.4f);
                    fade->SetLoop(-1, Loop::Yoyo);
                    tween = fade;
                }
                owner.chainer.PlayOnly({tween});
            }
        }
        runtime->SetFrameRenderer(&renderer);
    }
    // The runtime holds a pointer to the renderer, which is declared after it and would be
    // destroyed first, so the runtime is reset by hand, before its folder goes too.
    ~Fixture() {
        runtime.reset();
        std::filesystem::remove_all(assets);
    }
    void Frame(int i) {
        // A finger resting on the screen keeps the pointer dispatch busy.
        runtime->GetInput().PushTouchMove(0, {540.0f + static_cast<float>(i % 7), 960.0f});
        runtime->Step(kFrame);
    }
};

void BM_FrameOf300ImagesWith100Tweens(benchmark::State& state) {
    Fixture fixture;
    // Pressed once and never released, so the moves that Frame pushes belong to a finger already
    // down.
    fixture.runtime->GetInput().PushTouchDown(0, {540, 960});
    for (int i = 0; i < 120; ++i) {
        fixture.Frame(i);
    }
    MeasureFrames(state, [&fixture](int i) { fixture.Frame(i); });
}
BENCHMARK(BM_FrameOf300ImagesWith100Tweens)->Unit(benchmark::kMicrosecond);

// The least any frame of these nodes costs: the world corners of every image, nothing else.
void BM_BaselineWorldCornersOnly(benchmark::State& state) {
    Fixture fixture;
    // Bench.json holds no nodes, so the canvas made by the fixture is root 0.
    Node& canvas = fixture.runtime->GetActiveScene()->GetRootNode(0);
    Vector2 corners[4];
    for (auto _ : state) {
        for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
            canvas.GetChild(i).GetRectTransform().GetWorldCorners(corners);
            benchmark::DoNotOptimize(corners);
        }
    }
}
BENCHMARK(BM_BaselineWorldCornersOnly)->Unit(benchmark::kMicrosecond);

} // namespace
