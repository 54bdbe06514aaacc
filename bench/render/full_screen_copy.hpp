#pragma once

#include "support/timing.hpp"

#include <SDL.h>

namespace Mirabeck::Coloring::Bench {

// A portrait screen drawn by the software renderer, and one texture of its size copied over it whole: the
// least a frame can cost, that frames are counted against.
struct SoftwareScreen {
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* full =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);

    SoftwareScreen() {
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4, 200);
        SDL_UpdateTexture(full, nullptr, pixels.data(), kWidth * 4);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;
    ~SoftwareScreen() {
        SDL_DestroyTexture(full);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void CopyFullScreen() {
        SDL_RenderCopy(renderer, full, nullptr, nullptr);
        benchmark::DoNotOptimize(surface->pixels);
    }
};

// The median time of one full-screen copy, for the x_copy counters.
inline double FullScreenCopySeconds() {
    SoftwareScreen screen;
    return MedianSeconds([&](int) { screen.CopyFullScreen(); });
}

} // namespace Mirabeck::Coloring::Bench
