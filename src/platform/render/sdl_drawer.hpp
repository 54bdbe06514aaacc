#pragma once

#include "platform/core/result.hpp"
#include "platform/media/rgb_image.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/graphics_calls.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Vertex;

namespace platform {

class Log;
class Texture;

// Draws draw lists with an SDL renderer (the GPU in a window, a software surface headless). Textures are
// uploaded once and again only after Apply(); text lines are rendered once and kept while they are shown.
// What the libraries refuse is logged once and left out: a texture or text that cannot be made is not
// drawn (plain shapes without their white texture are drawn untextured), a font that does not open gives
// way to the next one.
class SdlDrawer final : public TextMeasurer {
public:
    SdlDrawer(SDL_Renderer* renderer, Log& log, GraphicsCalls& calls);
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;
    ~SdlDrawer() override;

    Vector2 Measure(std::string_view text, int pixelSize) override;
    // Clears to `background` and draws the list; `screenHeight` flips y up into the renderer's y down.
    void Draw(const DrawList& list, int screenHeight, Color background);
    // The last drawn frame, row 0 at the bottom.
    Result<RgbImage> ReadScreen(int width, int height);
    // Lets go of the uploads of textures nobody holds any more and of texts long unshown.
    void DropUnused();
    // Textures uploaded and kept.
    std::size_t GetTextureCount() const { return m_textures.size(); }

private:
    // Where an upload keeps its first row: triangles sample textures bottom row first, as they are
    // stored, while a rectangle copy takes its rows top first, and a flipped copy costs the software
    // renderer a flipped copy of the pixels on every draw.
    enum class RowOrder { BottomFirst, TopFirst };
    struct Uploaded {
        SDL_Texture* handle = nullptr;
        std::uint64_t version = 0;
        bool opaque = false; // every alpha byte is 255
    };
    // A texture uploaded in each row order it is drawn in, each made when first needed.
    struct CachedTexture {
        std::weak_ptr<Texture> owner;
        Uploaded uploads[2];
        bool refused = false; // not tried again while the same texture lives
    };
    struct CachedText {
        SDL_Texture* handle = nullptr;
        std::uint64_t lastFrame = 0;
        bool refused = false; // not tried again while the text is shown
    };

    // Draws a textured quad; `corners` are on screen, y down, texture rows top first.
    void DrawImage(const DrawQuad& quad, SDL_Vertex (&corners)[4]);
    const Uploaded* Upload(const DrawQuad& quad, RowOrder order);
    SDL_Texture* TextTexture(const DrawQuad& quad);
    TTF_Font* Font(int pixelSize);
    // Logs why `what` failed, drops the half-made texture and marks it refused; gives nothing to draw.
    SDL_Texture* Refuse(SDL_Texture*& handle, bool& refused, const std::string& what);

    SDL_Renderer* m_renderer;
    Log& m_log;
    GraphicsCalls& m_calls;
    // The installed fonts in order of preference; those before m_font failed to open.
    std::vector<std::string> m_fontPaths;
    std::size_t m_font = 0;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<const Texture*, CachedTexture> m_textures;
    std::map<std::string, CachedText> m_texts;
    // Text for the font library and cache keys, kept for its capacity so that drawing a frame of texts
    // already shown allocates nothing.
    std::string m_scratch;
    // Rows turned top first for an upload, kept for its capacity.
    std::vector<std::uint8_t> m_flipped;
    SDL_Texture* m_white = nullptr;
    std::uint64_t m_frame = 0;
};

} // namespace platform
