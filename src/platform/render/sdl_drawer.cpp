#include "platform/render/sdl_drawer.hpp"

#include "platform/core/log.hpp"
#include "platform/media/texture.hpp"
#include "platform/ui/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace platform {

namespace {

constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Frames a text line may go unshown before its pixels are dropped.
constexpr std::uint64_t kTextKeepFrames = 120;

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The cache key of a text quad's pixels, written into `key` (reused, so a frame allocates nothing for it).
// Glyphs are drawn white and tinted by the quad, so one texture serves a text in every colour.
void WriteTextKey(const DrawQuad& quad, std::string& key) {
    char number[16];
    key.assign(quad.text->GetText());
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

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, Log& log) : m_renderer(renderer), m_log(log) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        m_log.Error(std::string("text drawing is off: ") + TTF_GetError());
    }
    for (const char* candidate : kFontCandidates) {
        if (std::filesystem::exists(candidate)) {
            m_fontPath = candidate;
            break;
        }
    }
    if (m_fontPath.empty()) {
        m_log.Error("no font found (install fonts-sil-andika or fonts-dejavu-core); texts are not drawn");
    }
    const std::uint32_t white = 0xffffffffu;
    m_white = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_UpdateTexture(m_white, nullptr, &white, 4);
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
    if (m_fontPath.empty() || TTF_WasInit() == 0) {
        return nullptr;
    }
    auto it = m_fonts.find(pixelSize);
    if (it == m_fonts.end()) {
        it = m_fonts.emplace(pixelSize, TTF_OpenFont(m_fontPath.c_str(), pixelSize)).first;
    }
    return it->second;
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

SDL_Texture* SdlDrawer::Upload(const DrawQuad& quad) {
    if (quad.texture == nullptr) {
        return m_white;
    }
    CachedTexture& cached = m_textures[quad.texture];
    const auto owner = cached.owner.lock();
    const bool stale = owner.get() != quad.texture || cached.handle == nullptr;
    if (stale) {
        SDL_DestroyTexture(cached.handle);
        cached.owner = quad.textureOwner;
        cached.handle = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                          quad.texture->GetWidth(), quad.texture->GetHeight());
        SDL_SetTextureBlendMode(cached.handle, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.handle, quad.texture->GetFilterMode() == FilterMode::Point
                                                   ? SDL_ScaleModeNearest
                                                   : SDL_ScaleModeLinear);
    }
    const std::uint64_t version = quad.texture->GetVersion();
    if (stale || cached.version != version) {
        // Rows go up as stored; the quads' texture coordinates are flipped to match instead. The version
        // right after the uploaded one says which rows changed; after a longer gap everything goes up.
        const int width = quad.texture->GetWidth();
        const Texture::Rows rows = !stale && cached.version + 1 == version
                                       ? quad.texture->GetAppliedRows()
                                       : Texture::Rows{0, quad.texture->GetHeight()};
        if (rows.count > 0) {
            const SDL_Rect area{0, rows.first, width, rows.count};
            SDL_UpdateTexture(cached.handle, rows.count == quad.texture->GetHeight() ? nullptr : &area,
                              quad.texture->GetRawData().data() +
                                  static_cast<std::size_t>(rows.first) * static_cast<std::size_t>(width) * 4,
                              width * 4);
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
    if (cached.handle == nullptr) {
        TTF_Font* font = Font(quad.textPixelSize);
        if (font == nullptr) {
            return nullptr;
        }
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, quad.text->GetText().c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            return nullptr;
        }
        cached.handle = SDL_CreateTextureFromSurface(m_renderer, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(cached.handle, SDL_BLENDMODE_BLEND);
    }
    return cached.handle;
}

void SdlDrawer::Draw(const DrawList& list, int screenHeight, Color background) {
    ++m_frame;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(m_renderer);
    const float height = static_cast<float>(screenHeight);
    for (const DrawQuad& quad : list.GetQuads()) {
        SDL_Texture* texture = quad.text != nullptr ? TextTexture(quad) : Upload(quad);
        if (texture == nullptr) {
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

RgbImage SdlDrawer::ReadScreen(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> top(row * static_cast<std::size_t>(height));
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, top.data(), static_cast<int>(row));
    RgbImage screen{width, height, std::vector<std::uint8_t>(top.size())};
    // The renderer gives the top row first; images keep the bottom row first.
    for (int y = 0; y < height; ++y) {
        std::copy_n(top.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    screen.pixels.data() + static_cast<std::size_t>(y) * row);
    }
    return screen;
}

} // namespace platform
