#pragma once

#include "platform/media/rgb_image.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/frame_snapshot.hpp"
#include "platform/render/graphics_calls.hpp"
#include "platform/scene/runtime.hpp"

#include <cstdint>
#include <memory>

namespace platform {

class SdlDrawer;

// Draws the kept-alive and scene canvases, together in sort order, onto a window or, headless, onto a
// software surface that gives the same pixels on every machine. A headless renderer draws only the frames
// that something asked for (a screenshot, a screen capture): software drawing is slow and nobody sees
// the other frames. A window renderer draws those and every frame that shows something new: a requested
// frame is always drawn, whatever else may skip drawing.
class ScreenRenderer final : public FrameRenderer {
public:
    // Draws into a window's renderer and presents what changed.
    ScreenRenderer(SDL_Renderer* windowRenderer, Log& log, GraphicsCalls& calls = GraphicsCalls::System());
    // Draws into a software surface of the given size, on request. Without one (logged) nothing is drawn.
    ScreenRenderer(int width, int height, Log& log, GraphicsCalls& calls = GraphicsCalls::System());
    ~ScreenRenderer() override;

    void RenderFrame(Runtime& runtime) override;
    // Makes the next RenderFrame draw, even a frame that shows nothing new.
    void RequestFrame() override { m_requested = true; }
    // Frames drawn so far.
    std::uint64_t GetDrawnFrames() const { return m_drawnFrames; }
    // Textures it holds uploaded: those of the frames it drew that something still holds.
    std::size_t GetTextureCount() const;
    // The last drawn frame; an error before the first or when the screen cannot be read.
    Result<RgbImage> ReadPixels() override;
    // The same as an opaque texture.
    Result<Texture> ReadScreen();
    // Builds the draw list of the runtime's canvases without drawing it.
    const DrawList& BuildFrame(Runtime& runtime);
    // Measures texts with the fonts it draws them in; null when there is nothing to draw on.
    TextMeasurer* GetTextMeasurer();

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_ownsRenderer = false;
    bool m_requested = false;
    bool m_drawn = false;
    std::uint64_t m_drawnFrames = 0;
    FrameSnapshot m_shown;
    std::unique_ptr<SdlDrawer> m_drawer;
    DrawList m_list;
};

} // namespace platform
