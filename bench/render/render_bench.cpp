// The software renderer on a full portrait frame of rotated images, against one full-screen texture copy in
// the same run (x_copy).
#include "full_screen_copy.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/sdl_drawer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;
using Mirabeck::Coloring::Bench::SoftwareScreen;

// Measures building and drawing one frame of a node tree made by hand, with no runtime behind it.
// Scene makes the tree, Surface holds the software screen and the drawer that paints on it, and
// DrawFrame passes the tree through BuildDrawList to the drawer on every iteration. The tinted and
// untinted benchmarks differ only in the image colour, so the gap between them is the cost of
// tinting.
constexpr int kWidth = SoftwareScreen::kWidth;
constexpr int kHeight = SoftwareScreen::kHeight;

struct Surface {
    SoftwareScreen screen;
    Log log;
    // Built from the screen's renderer and the log, so it has to stay declared after both; it is
    // also destroyed before them.
    SdlDrawer drawer{screen.renderer, log, GraphicsCalls::System()};
};

std::shared_ptr<Sprite> SpriteOf(int w, int h) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(w, h);
    auto data = sprite->texture->GetRawData();
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The cast wraps at 256, so byte 37 is 259 - 256 = 3. The fourth byte of a pixel varies
        // like the rest, which makes alpha differ across the sprite.
        data[i] = static_cast<std::uint8_t>(i * 7);
    }
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    return sprite;
}

// 100 rotated and scaled images, half of them under two masks.
std::unique_ptr<Node> Scene(bool tinted) {
    auto canvas = std::make_unique<Node>("Canvas");
    canvas->AddComponent<Canvas>().ApplyScreen({kWidth, kHeight});
    const auto sprite = SpriteOf(128, 128);
    Node* parents[3] = {canvas.get(), &canvas->CreateChild("MaskA"), &canvas->CreateChild("MaskB")};
    for (int m = 1; m < 3; ++m) {
        parents[m]->AddComponent<Mask>();
        parents[m]->GetRectTransform().SetSizeDelta({700, 700});
        // The masks sit 900 apart and are 700 high, so they do not overlap.
        parents[m]->GetRectTransform().SetAnchoredPosition({0, m == 1 ? 450.0f : -450.0f});
    }
    for (int i = 0; i < 100; ++i) {
        // Remainder 0 goes straight under the canvas and 1 or 2 under a mask: 34, 33 and 33
        // images.
        Node& node = parents[i % 3 == 0 ? 0 : i % 3]->CreateChild("Image");
        RectTransform& rt = node.GetRectTransform();
        rt.SetSizeDelta({200, 200});
        rt.SetAnchoredPosition(
            {static_cast<float>((i * 97) % 900 - 450), static_cast<float>((i * 131) % 1700 - 850)});
        rt.SetLocalEulerAngles({0, 0, static_cast<float>(i * 17)});
        // Five sizes in turn, 0.8 to 1.2, which take the 200-unit side from 160 to 240.
        rt.SetLocalScale(
            {0.8f + static_cast<float>(i % 5) * 0.1f, 0.8f + static_cast<float>(i % 5) * 0.1f, 1.0f});
        auto& image = node.AddComponent<Image>();
        image.SetSprite(sprite);
        if (tinted) {
            image.SetColor({1.0f, 0.6f, 0.3f, 0.9f});
        }
    }
    return canvas;
}

void DrawFrame(benchmark::State& state, bool tinted) {
    Surface surface;
    const auto scene = Scene(tinted);
    Node* roots[] = {scene.get()};
    DrawList list;
    double seconds = 0.0;
    for (auto _ : state) {
        // One repetition per iteration, so the sum divided by the iterations is the mean frame.
        seconds += Mirabeck::Coloring::Bench::MeanSeconds(
            [&](int) {
                BuildDrawList(roots, surface.drawer, list);
                surface.drawer.Draw(list, kHeight, Color::White());
                benchmark::DoNotOptimize(surface.screen.surface->pixels);
            },
            1);
    }
    // The copy is timed after the loop on a screen of its own, so it adds nothing to the frame
    // time. A 30 ms frame against a 10 ms copy gives 3.
    state.counters["x_copy"] = seconds / static_cast<double>(state.iterations()) /
                               Mirabeck::Coloring::Bench::FullScreenCopySeconds();
}

void BM_Frame100ImagesUntinted(benchmark::State& state) {
    DrawFrame(state, false);
}
void BM_Frame100ImagesTinted(benchmark::State& state) {
    DrawFrame(state, true);
}

void BM_BaselineFullScreenCopy(benchmark::State& state) {
    SoftwareScreen screen;
    for (auto _ : state) {
        screen.CopyFullScreen();
    }
}

} // namespace

BENCHMARK(BM_BaselineFullScreenCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame100ImagesUntinted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame100ImagesTinted)->Unit(benchmark::kMillisecond);
