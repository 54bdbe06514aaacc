#include "measured_frames.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/image.hpp"
#include "tween/c_tween_chainer.hpp"
#include "tween/c_tween_fade.hpp"
#include "tween/c_tween_move.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace Vantor::Tween;

constexpr int kTweens = 1000;         // half move, half fade
constexpr int kTweensPerChainer = 10; // a screen's worth
constexpr float kFrame = 1.0f / 60.0f;

// 1,000 nodes under one canvas, each with an image; every other node moves, the rest fade, all looping
// back and forth for ever so that they keep turning while measured.
struct Scene {
    platform::Node canvas{"Canvas"};
    std::vector<platform::Node*> nodes;
    std::vector<platform::Image*> images;
    std::vector<CTweenChainer> chainers;

    Scene() {
        chainers.resize(kTweens / kTweensPerChainer);
        for (int i = 0; i < kTweens; ++i) {
            platform::Node& node = canvas.CreateChild("Item");
            images.push_back(&node.AddComponent<platform::Image>());
            nodes.push_back(&node);
            const float duration = 0.2f + 0.01f * static_cast<float>(i % 30);
            std::shared_ptr<ITween> tween;
            if (i % 2 == 0) {
                auto move = std::make_shared<CTweenMove>(node, platform::Vector2{300, 200}, duration,
                                                         Easing::OutQuad);
                move->SetLoop(-1, Loop::Yoyo);
                tween = move;
            } else {
                auto fade = std::make_shared<CTweenFade>(node, 0.0f, duration);
                fade->SetLoop(-1, Loop::Yoyo);
                tween = fade;
            }
            chainers[static_cast<std::size_t>(i / kTweensPerChainer)].PlayOnly({tween});
        }
    }
    void Frame() {
        for (CTweenChainer& chainer : chainers) {
            chainer.Update(kFrame);
        }
    }
};

void BM_ChainersUpdateMoveAndFadeTweens(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 120; ++i) { // two seconds: every tween has started and turned
        scene.Frame();
    }
    MeasureFrames(state, [&scene](int) { scene.Frame(); });
    state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_ChainersUpdateMoveAndFadeTweens)->Unit(benchmark::kMicrosecond);

// The least a frame can do: write the same 1,000 eased values straight into the elements.
void BM_BaselineDirectWrites(benchmark::State& state) {
    Scene scene;
    scene.chainers.clear();
    float t = 0.0f;
    for (auto _ : state) {
        t += kFrame;
        const float k = t - static_cast<float>(static_cast<int>(t));
        const float eased = CEasings::GetEasing(k, Easing::OutQuad);
        for (std::size_t i = 0; i < scene.nodes.size(); ++i) {
            if (i % 2 == 0) {
                scene.nodes[i]->GetRectTransform().SetAnchoredPosition({300 * eased, 200 * eased});
            } else {
                platform::Color c = scene.images[i]->GetColor();
                c.a = 1.0f - k;
                scene.images[i]->SetColor(c);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineDirectWrites)->Unit(benchmark::kMicrosecond);

} // namespace
