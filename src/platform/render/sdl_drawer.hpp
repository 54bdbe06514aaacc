#pragma once

#include "platform/media/rgb_image.hpp"
#include "platform/render/draw_list.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace platform {

class Log;
class Texture;

// Draws draw lists with an SDL renderer (the GPU in a window, a software surface headless). Textures are
// uploaded once and again only after Apply(); text lines are rendered once and kept while they are shown.
class SdlDrawer final : public TextMeasurer {
public:
    SdlDrawer(SDL_Renderer* renderer, Log& log);
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;
    ~SdlDrawer() override;

    Vector2 Measure(std::string_view text, int pixelSize) override;
    // Clears to `background` and draws the list; `screenHeight` flips y up into the renderer's y down.
    void Draw(const DrawList& list, int screenHeight, Color background);
    // The last drawn frame, row 0 at the bottom.
    RgbImage ReadScreen(int width, int height);

private:
    struct CachedTexture {
        std::weak_ptr<Texture> owner;
        SDL_Texture* handle = nullptr;
        std::uint64_t version = 0;
    };
    struct CachedText {
        SDL_Texture* handle = nullptr;
        std::uint64_t lastFrame = 0;
    };

    SDL_Texture* Upload(const DrawQuad& quad);
    SDL_Texture* TextTexture(const DrawQuad& quad);
    TTF_Font* Font(int pixelSize);
    void DropUnused();

    SDL_Renderer* m_renderer;
    Log& m_log;
    std::string m_fontPath;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<const Texture*, CachedTexture> m_textures;
    std::map<std::string, CachedText> m_texts;
    // Text for the font library and cache keys, kept for its capacity so that drawing a frame of texts
    // already shown allocates nothing.
    std::string m_scratch;
    SDL_Texture* m_white = nullptr;
    std::uint64_t m_frame = 0;
};

} // namespace platform
