/*
 * Drives one frame from the runtime's canvases to the window or the software surface. RenderFrame
 * builds the draw list, compares it with the snapshot of the last drawn frame and, if something
 * differs or a frame was requested, draws, takes a new snapshot and presents. ReadPixels works on
 * the frame drawn before it, so it needs an earlier RenderFrame that really drew.
 */
#include "platform/render/screen_renderer.hpp"

#include "platform/core/log.hpp"
#include "platform/render/sdl_drawer.hpp"

#include <SDL.h>
#include <string>

namespace platform {

namespace {

constexpr Color kBackground{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

ScreenRenderer::ScreenRenderer(SDL_Renderer* windowRenderer, Log& log, GraphicsCalls& calls)
    : m_renderer(windowRenderer), m_drawer(std::make_unique<SdlDrawer>(windowRenderer, log, calls)) {}

ScreenRenderer::ScreenRenderer(int width, int height, Log& log, GraphicsCalls& calls) : m_ownsRenderer(true) {
    m_surface = calls.CreateSurface(width, height);
    m_renderer = m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (m_renderer == nullptr) {
        log.Error("cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                  " software surface to draw on (" + calls.LastError() + "); nothing is drawn");
        // Leaves the drawer null, which RenderFrame and ReadPixels take to mean there is nothing
        // to draw on.
        return;
    }
    m_drawer = std::make_unique<SdlDrawer>(m_renderer, log, calls);
}

ScreenRenderer::~ScreenRenderer() {
    // Torn down in reverse order of creation: the drawer uses the renderer, and the renderer draws
    // into the surface.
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

TextMeasurer* ScreenRenderer::GetTextMeasurer() {
    return m_drawer.get();
}

void ScreenRenderer::RenderFrame(Runtime& runtime) {
    if (m_drawer == nullptr) {
        return;
    }
    // Every frame, drawn or not: a picture's upload goes with the scene that showed it, not at the next
    // frame that happens to be drawn.
    m_drawer->DropUnused();
    const bool headless = m_ownsRenderer;
    if (headless && !m_requested) {
        return;
    }
    BuildFrame(runtime);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // A request skips the comparison. A frame left out here still replaces m_list, but with quads
    // that look the same as those last drawn.
    if (!m_requested && m_shown.Shows(m_list, width, height)) {
        return;
    }
    // One request pays for one drawn frame.
    m_requested = false;
    m_drawer->Draw(m_list, height, kBackground);
    m_shown.Take(m_list, width, height);
    m_drawn = true;
    ++m_drawnFrames;
    if (!headless) {
        SDL_RenderPresent(m_renderer);
    }
}

std::size_t ScreenRenderer::GetTextureCount() const {
    return m_drawer != nullptr ? m_drawer->GetTextureCount() : 0;
}

Result<RgbImage> ScreenRenderer::ReadPixels() {
    if (m_drawer == nullptr) {
        return Error{"there is nothing to draw on"};
    }
    if (!m_drawn) {
        return Error{"no frame has been drawn yet"};
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // A software surface still holds its last frame, so only a window needs the redraw.
    if (!m_ownsRenderer) {
        // A window's back buffer is undefined after it was presented: draw the last frame into it again.
        m_drawer->Draw(m_list, height, kBackground);
    }
    return m_drawer->ReadScreen(width, height);
}

Result<Texture> ScreenRenderer::ReadScreen() {
    Result<RgbImage> pixels = ReadPixels();
    if (!pixels) {
        return Error{pixels.ErrorMessage()};
    }
    return ToTexture(pixels.Value());
}

} // namespace platform
