#include "platform/render/screen_renderer.hpp"

#include "platform/core/log.hpp"
#include "platform/render/sdl_drawer.hpp"

#include <SDL.h>

namespace platform {

namespace {

constexpr Color kBackground{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

ScreenRenderer::ScreenRenderer(SDL_Renderer* windowRenderer, Log& log)
    : m_renderer(windowRenderer), m_drawer(std::make_unique<SdlDrawer>(windowRenderer, log)) {}

ScreenRenderer::ScreenRenderer(int width, int height, Log& log) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    m_ownsRenderer = true;
    if (m_renderer == nullptr) {
        log.Error(std::string("cannot make a software surface to draw on: ") + SDL_GetError());
        return;
    }
    m_drawer = std::make_unique<SdlDrawer>(m_renderer, log);
}

ScreenRenderer::~ScreenRenderer() {
    m_drawer.reset();
    if (m_ownsRenderer) {
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
}

const DrawList& ScreenRenderer::BuildFrame(Runtime& runtime) {
    BuildDrawList(runtime.CollectCanvasRoots(), *m_drawer, m_list);
    return m_list;
}

void ScreenRenderer::RenderFrame(Runtime& runtime) {
    const bool headless = m_ownsRenderer;
    if (m_drawer == nullptr || (headless && !m_requested)) {
        return;
    }
    BuildFrame(runtime);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    if (!m_requested && m_shown.Shows(m_list, width, height)) {
        return;
    }
    m_requested = false;
    m_drawer->Draw(m_list, height, kBackground);
    m_shown.Take(m_list, width, height);
    m_drawn = true;
    ++m_drawnFrames;
    if (!headless) {
        SDL_RenderPresent(m_renderer);
    }
}

std::optional<RgbImage> ScreenRenderer::ReadPixels() {
    if (!m_drawn) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    if (!m_ownsRenderer) {
        // A window's back buffer is undefined after it was presented: draw the last frame into it again.
        m_drawer->Draw(m_list, height, kBackground);
    }
    return m_drawer->ReadScreen(width, height);
}

std::optional<Texture> ScreenRenderer::ReadScreen() {
    std::optional<RgbImage> pixels = ReadPixels();
    if (!pixels) {
        return std::nullopt;
    }
    return ToTexture(*pixels);
}

} // namespace platform
