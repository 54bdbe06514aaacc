// The software renderer on a full portrait frame, against one full-screen texture copy in the same run.
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/sdl_drawer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

struct Surface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Log log;
    SdlDrawer drawer{renderer, log, GraphicsCalls::System()};
    ~Surface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

std::shared_ptr<Sprite> SpriteOf(int w, int h) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(w, h);
    auto data = sprite->texture->GetRawData();
    for (std::size_t i = 0; i < data.size(); ++i) {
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
        parents[m]->GetRectTransform().SetAnchoredPosition({0, m == 1 ? 450.0f : -450.0f});
    }
    for (int i = 0; i < 100; ++i) {
        Node& node = parents[i % 3 == 0 ? 0 : i % 3]->CreateChild("Image");
        RectTransform& rt = node.GetRectTransform();
        rt.SetSizeDelta({200, 200});
        rt.SetAnchoredPosition(
            {static_cast<float>((i * 97) % 900 - 450), static_cast<float>((i * 131) % 1700 - 850)});
        rt.SetLocalEulerAngles({0, 0, static_cast<float>(i * 17)});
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
    for (auto _ : state) {
        BuildDrawList(roots, surface.drawer, list);
        surface.drawer.Draw(list, kHeight, Color::White());
        benchmark::DoNotOptimize(surface.surface->pixels);
    }
}

void BM_Frame100ImagesUntinted(benchmark::State& state) {
    DrawFrame(state, false);
}
void BM_Frame100ImagesTinted(benchmark::State& state) {
    DrawFrame(state, true);
}

void BM_BaselineFullScreenCopy(benchmark::State& state) {
    Surface surface;
    SDL_Texture* texture = SDL_CreateTexture(surface.renderer, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    const Texture pixels(kWidth, kHeight);
    SDL_UpdateTexture(texture, nullptr, pixels.GetRawData().data(), kWidth * 4);
    for (auto _ : state) {
        SDL_RenderCopy(surface.renderer, texture, nullptr, nullptr);
        benchmark::DoNotOptimize(surface.surface->pixels);
    }
    SDL_DestroyTexture(texture);
}

} // namespace

BENCHMARK(BM_BaselineFullScreenCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame100ImagesUntinted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame100ImagesTinted)->Unit(benchmark::kMillisecond);
