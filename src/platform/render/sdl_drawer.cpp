#include "platform/render/sdl_drawer.hpp"

#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"
#include "platform/media/texture.hpp"
#include "platform/ui/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>

namespace platform {

namespace {

constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Frames a text line may go unshown before its pixels are dropped.
constexpr std::uint64_t kTextKeepFrames = 120;

std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The cache key of a text quad's pixels, written into `key` (reused, so a frame allocates nothing for it).
// Glyphs are drawn white and tinted by the quad, so one texture serves a text in every colour.
void WriteTextKey(const DrawQuad& quad, std::string& key) {
    char number[16];
    key.assign(quad.textLine);
    key += '\x1f';
    key.append(number, std::to_chars(number, number + sizeof number, quad.textPixelSize).ptr);
}

// SDL's software renderer fails on large textured triangles (a screen-filling background crashes it), so
// quads are drawn as a grid of cells no wider or taller than kLargestCell pixels. `quad` is in cyclic order.
constexpr float kLargestCell = 256.0f;

SDL_Vertex Blend(const SDL_Vertex (&quad)[4], float s, float t) {
    const float w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
    SDL_Vertex out = quad[0];
    out.position = {0.0f, 0.0f};
    out.tex_coord = {0.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        out.position.x += w[i] * quad[i].position.x;
        out.position.y += w[i] * quad[i].position.y;
        out.tex_coord.x += w[i] * quad[i].tex_coord.x;
        out.tex_coord.y += w[i] * quad[i].tex_coord.y;
    }
    return out;
}

int Cells(SDL_FPoint a, SDL_FPoint b) {
    return std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kLargestCell)));
}

void RenderQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&quad)[4]) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    const int across =
        std::max(Cells(quad[0].position, quad[1].position), Cells(quad[3].position, quad[2].position));
    const int down =
        std::max(Cells(quad[0].position, quad[3].position), Cells(quad[1].position, quad[2].position));
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            const float s0 = static_cast<float>(i) / static_cast<float>(across);
            const float s1 = static_cast<float>(i + 1) / static_cast<float>(across);
            const float t0 = static_cast<float>(j) / static_cast<float>(down);
            const float t1 = static_cast<float>(j + 1) / static_cast<float>(down);
            const SDL_Vertex cell[4] = {Blend(quad, s0, t0), Blend(quad, s1, t0), Blend(quad, s1, t1),
                                        Blend(quad, s0, t1)};
            SDL_RenderGeometry(renderer, texture, cell, 4, kIndices, 6);
        }
    }
}

} // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, Log& log, GraphicsCalls& calls)
    : m_renderer(renderer), m_log(log), m_calls(calls) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        m_log.Error(std::string("text drawing is off: ") + TTF_GetError());
    }
    for (const char* candidate : kFontCandidates) {
        if (std::filesystem::exists(candidate)) {
            m_fontPaths.emplace_back(candidate);
        }
    }
    if (m_fontPaths.empty()) {
        m_log.Error("no font found (install fonts-sil-andika or fonts-dejavu-core); texts are not drawn");
    }
    const std::uint32_t white = 0xffffffffu;
    m_white = m_calls.CreateTexture(m_renderer, 1, 1);
    if (m_white == nullptr || m_calls.UpdateTexture(m_white, nullptr, &white, 4) != 0) {
        m_log.Error("cannot make the white texture (" + m_calls.LastError() +
                    "); plain shapes are drawn untextured");
        SDL_DestroyTexture(m_white);
        m_white = nullptr;
        // Untextured geometry blends by the renderer's own mode.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
}

SdlDrawer::~SdlDrawer() {
    for (auto& [texture, cached] : m_textures) {
        SDL_DestroyTexture(cached.handle);
    }
    for (auto& [key, cached] : m_texts) {
        SDL_DestroyTexture(cached.handle);
    }
    for (auto& [size, font] : m_fonts) {
        TTF_CloseFont(font);
    }
    SDL_DestroyTexture(m_white);
}

TTF_Font* SdlDrawer::Font(int pixelSize) {
    if (TTF_WasInit() == 0) {
        return nullptr;
    }
    if (const auto it = m_fonts.find(pixelSize); it != m_fonts.end()) {
        return it->second;
    }
    while (m_font < m_fontPaths.size()) {
        const std::string& path = m_fontPaths[m_font];
        if (TTF_Font* font = m_calls.OpenFont(path.c_str(), pixelSize)) {
            m_fonts.emplace(pixelSize, font);
            return font;
        }
        ++m_font;
        m_log.Error("cannot open the font " + path + " at " + std::to_string(pixelSize) + " px (" +
                    m_calls.LastError() + "); " +
                    (m_font < m_fontPaths.size() ? "texts are drawn in " + m_fontPaths[m_font] + " instead"
                                                 : std::string("texts are not drawn")));
    }
    return nullptr;
}

Vector2 SdlDrawer::Measure(std::string_view text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    int w = 0;
    int h = 0;
    m_scratch.assign(text);
    if (font == nullptr || TTF_SizeUTF8(font, m_scratch.c_str(), &w, &h) != 0) {
        return {0.0f, 0.0f};
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* SdlDrawer::Refuse(SDL_Texture*& handle, bool& refused, const std::string& what) {
    m_log.Error(what + " (" + m_calls.LastError() + "); it is not drawn");
    SDL_DestroyTexture(handle);
    handle = nullptr;
    refused = true;
    return nullptr;
}

SDL_Texture* SdlDrawer::Upload(const DrawQuad& quad) {
    CachedTexture& cached = m_textures[quad.texture];
    if (cached.owner.lock().get() != quad.texture) {
        // New here, or a new texture where a freed one was.
        SDL_DestroyTexture(cached.handle);
        cached = CachedTexture{quad.textureOwner};
    }
    if (cached.refused) {
        return nullptr;
    }
    const int width = quad.texture->GetWidth();
    const int height = quad.texture->GetHeight();
    const bool fresh = cached.handle == nullptr;
    if (fresh) {
        cached.handle = m_calls.CreateTexture(m_renderer, width, height);
        if (cached.handle == nullptr) {
            return Refuse(cached.handle, cached.refused, "cannot make a " + Size(width, height) + " texture");
        }
        SDL_SetTextureBlendMode(cached.handle, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.handle, quad.texture->GetFilterMode() == FilterMode::Point
                                                   ? SDL_ScaleModeNearest
                                                   : SDL_ScaleModeLinear);
    }
    const std::uint64_t version = quad.texture->GetVersion();
    if (fresh || cached.version != version) {
        // Rows go up as stored; the quads' texture coordinates are flipped to match instead. The version
        // right after the uploaded one says which rows changed; after a longer gap everything goes up.
        const Texture::Rows rows = !fresh && cached.version + 1 == version ? quad.texture->GetAppliedRows()
                                                                           : Texture::Rows{0, height};
        if (rows.count > 0) {
            const SDL_Rect area{0, rows.first, width, rows.count};
            if (m_calls.UpdateTexture(cached.handle, rows.count == height ? nullptr : &area,
                                      quad.texture->GetRawData().data() +
                                          static_cast<std::size_t>(rows.first) *
                                              static_cast<std::size_t>(width) * 4,
                                      width * 4) != 0) {
                return Refuse(cached.handle, cached.refused,
                              "cannot upload a " + Size(width, height) + " texture");
            }
        }
        cached.version = version;
    }
    return cached.handle;
}

SDL_Texture* SdlDrawer::TextTexture(const DrawQuad& quad) {
    WriteTextKey(quad, m_scratch);
    auto found = m_texts.find(m_scratch);
    if (found == m_texts.end()) {
        found = m_texts.emplace(m_scratch, CachedText{}).first;
    }
    CachedText& cached = found->second;
    cached.lastFrame = m_frame;
    if (cached.handle != nullptr || cached.refused) {
        return cached.handle;
    }
    TTF_Font* font = Font(quad.textPixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    const std::string text(quad.textLine);
    SDL_Surface* surface = m_calls.RenderText(font, text.c_str());
    if (surface != nullptr) {
        cached.handle = m_calls.CreateTextureFromSurface(m_renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (cached.handle == nullptr) {
        return Refuse(cached.handle, cached.refused,
                      "cannot draw the text " + Quoted(text) + " at " + std::to_string(quad.textPixelSize) +
                          " px");
    }
    SDL_SetTextureBlendMode(cached.handle, SDL_BLENDMODE_BLEND);
    return cached.handle;
}

void SdlDrawer::Draw(const DrawList& list, int screenHeight, Color background) {
    ++m_frame;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(m_renderer);
    const float height = static_cast<float>(screenHeight);
    for (const DrawQuad& quad : list.GetQuads()) {
        const bool plain = quad.text == nullptr && quad.texture == nullptr;
        SDL_Texture* texture = plain ? m_white : quad.text != nullptr ? TextTexture(quad) : Upload(quad);
        if (texture == nullptr && !plain) {
            continue;
        }
        if (quad.clipped) {
            const SDL_Rect clip{static_cast<int>(std::floor(quad.clip.XMin())),
                                static_cast<int>(std::floor(height - quad.clip.YMax())),
                                static_cast<int>(std::ceil(quad.clip.width)),
                                static_cast<int>(std::ceil(quad.clip.height))};
            if (clip.w <= 0 || clip.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(m_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(m_renderer, nullptr);
        }
        const SDL_Color color{ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b),
                              ToByte(quad.color.a)};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            // Text surfaces are stored top row first, textures bottom row first.
            const float v = quad.text != nullptr ? 1.0f - quad.uv[i].y : quad.uv[i].y;
            vertices[i] = SDL_Vertex{SDL_FPoint{quad.corners[i].x, height - quad.corners[i].y}, color,
                                     SDL_FPoint{quad.uv[i].x, v}};
        }
        RenderQuad(m_renderer, texture, vertices);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    DropUnused();
}

void SdlDrawer::DropUnused() {
    std::erase_if(m_texts, [&](auto& entry) {
        if (m_frame - entry.second.lastFrame <= kTextKeepFrames) {
            return false;
        }
        SDL_DestroyTexture(entry.second.handle);
        return true;
    });
    std::erase_if(m_textures, [](auto& entry) {
        if (!entry.second.owner.expired()) {
            return false;
        }
        SDL_DestroyTexture(entry.second.handle);
        return true;
    });
}

Result<RgbImage> SdlDrawer::ReadScreen(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> top(row * static_cast<std::size_t>(height));
    if (m_calls.ReadPixels(m_renderer, top.data(), static_cast<int>(row)) != 0) {
        return Error{"cannot read the " + Size(width, height) + " screen (" + m_calls.LastError() + ")"};
    }
    RgbImage screen{width, height, std::vector<std::uint8_t>(top.size())};
    // The renderer gives the top row first; images keep the bottom row first.
    for (int y = 0; y < height; ++y) {
        std::copy_n(top.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    screen.pixels.data() + static_cast<std::size_t>(y) * row);
    }
    return screen;
}

} // namespace platform
