/*
 * Draws lists of screen quads through SDL and keeps what it made for earlier frames: image
 * uploads, text line textures and fonts by pixel size. Draw takes the quads in list order, turns
 * each into four screen vertices and picks an image, a text or the white texture. Put then sends
 * either a rectangle copy or a grid of triangles. Both texture caches own raw SDL handles, so code
 * that erases or replaces an entry has to destroy its handles first. The frame number advanced at
 * the start of Draw stamps the texts in use, and the cleanup at its end compares against it.
 */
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
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

namespace {

// In order of preference: the constructor keeps the ones present in this order, and Font starts
// with the first.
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
    // Room for any 32-bit int, whose longest form, -2147483648, takes 11 characters.
    char number[16];
    key.assign(quad.textLine);
    // Without a separator, "A1" at 2 px and "A" at 12 px would both get the key "A12".
    key += '\x1f';
    key.append(number, std::to_chars(number, number + sizeof number, quad.textPixelSize).ptr);
}

// SDL's software renderer fails on large textured triangles (a screen-filling background crashes it), so
// quads are drawn as a grid of cells no wider or taller than kLargestCell pixels. `quad` is in cyclic order.
constexpr float kLargestCell = 256.0f;

// The point at fractions (s, t) of the quad, as a weighted mean of its corners: s runs from corner
// 0 to corner 1, t from corner 0 to corner 3. The weights add up to 1, and s = 1, t = 0 gives
// corner 1 exactly. The colour is taken from corner 0 alone, so the four corners must share one.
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

// How many cells an edge needs: 600 px / 256 = 2.34, so 3 cells of 200 px. An edge of length zero
// still counts as one cell.
int Cells(SDL_FPoint a, SDL_FPoint b) {
    return std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kLargestCell)));
}

void RenderQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&quad)[4]) {
    // Two triangles sharing the diagonal from corner 0 to corner 2. This covers the cell only
    // while its corners run round the edge; in zigzag order the triangles would overlap.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Opposite edges can differ in length, so the longer one sets the count and no cell exceeds
    // the limit.
    const int across =
        std::max(Cells(quad[0].position, quad[1].position), Cells(quad[3].position, quad[2].position));
    const int down =
        std::max(Cells(quad[0].position, quad[3].position), Cells(quad[1].position, quad[2].position));
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            // Neighbouring cells work out their common edge from the same fraction (the s1 of one
            // cell is the s0 of the next), so their corners coincide and no seam opens between
            // them.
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

// Whether the RGBA pixels have alpha 255 throughout.
bool IsOpaque(const std::uint8_t* rgba, std::size_t pixels) {
    // The AND keeps a bit only if every alpha byte has it, so a single byte below 255 shows in the
    // result. No pixels at all count as opaque.
    std::uint8_t all = 0xff;
    for (std::size_t i = 0; i < pixels; ++i) {
        all &= rgba[i * 4 + 3];
    }
    return all == 0xff;
}

// A texture coordinate times the texture's size, when it is a whole pixel.
std::optional<int> WholePixel(float coordinate, int size) {
    // The tolerance takes up the rounding of coordinates stored as fractions: a third of 300 still
    // counts as pixel 100, while 0.125 of 100 is 12.5 and gives nothing.
    const float pixel = coordinate * static_cast<float>(size);
    const float whole = std::round(pixel);
    if (std::abs(pixel - whole) > 1e-3f) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

// The source is in whole texels; the target is in screen pixels and may be fractional.
struct Copy {
    SDL_Rect from;
    SDL_FRect to;
};

// An upright, untinted quad whose texture rectangle is whole texels of a `width` x `height` texture, as a
// rectangle copy: far quicker in software than two triangles. Rotated, mirrored or tinted quads, and
// rectangles that cut texels, stay triangles. `quad` is on screen, y down, texture rows top first.
std::optional<Copy> AsCopy(const SDL_Vertex (&quad)[4], int width, int height) {
    // One corner is enough to test, since Draw gives all four vertices the same colour.
    const SDL_Color& color = quad[0].color;
    if (color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255) {
        return std::nullopt;
    }
    // The corners are expected from the bottom left, then up and across. A quad that starts
    // elsewhere or runs the other way round fails one of the checks below and is drawn as
    // triangles.
    const SDL_Vertex& bottomLeft = quad[0];
    const SDL_Vertex& topLeft = quad[1];
    const SDL_Vertex& topRight = quad[2];
    const SDL_Vertex& bottomRight = quad[3];
    // `point` picks which pair of coordinates to test, so one rule serves positions and texture
    // coordinates. The comparison is exact: even a slight rotation rules the copy out.
    const auto axisAligned = [&](auto point) {
        return point(bottomLeft).x == point(topLeft).x && point(topRight).x == point(bottomRight).x &&
               point(topLeft).y == point(topRight).y && point(bottomLeft).y == point(bottomRight).y;
    };
    if (!axisAligned([](const SDL_Vertex& v) { return v.position; }) ||
        !axisAligned([](const SDL_Vertex& v) { return v.tex_coord; })) {
        return std::nullopt;
    }
    const float across = topRight.position.x - topLeft.position.x;
    const float down = bottomLeft.position.y - topLeft.position.y;
    // Mirrored quads have a negative extent here and empty ones a zero extent; a rectangle copy
    // can express neither.
    if (across <= 0.0f || down <= 0.0f || topRight.tex_coord.x <= topLeft.tex_coord.x ||
        bottomLeft.tex_coord.y <= topLeft.tex_coord.y) {
        return std::nullopt;
    }
    // For a texture 64 texels wide, coordinates 0.25 to 0.5 give left 16 and right 32, a source 16
    // texels wide.
    const auto left = WholePixel(topLeft.tex_coord.x, width);
    const auto right = WholePixel(topRight.tex_coord.x, width);
    const auto top = WholePixel(topLeft.tex_coord.y, height);
    const auto bottom = WholePixel(bottomLeft.tex_coord.y, height);
    if (!left || !right || !top || !bottom) {
        return std::nullopt;
    }
    return Copy{{*left, *top, *right - *left, *bottom - *top},
                {topLeft.position.x, topLeft.position.y, across, down}};
}

// Draws the quad as the rectangle copy when it is one, else as triangles.
void Put(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&quad)[4],
         const std::optional<Copy>& copy) {
    // A copy needs a texture to read from, while SDL_RenderGeometry also accepts none, so a plain
    // shape without the white texture takes the second way.
    if (copy && texture != nullptr) {
        SDL_RenderCopyF(renderer, texture, &copy->from, &copy->to);
    } else {
        RenderQuad(renderer, texture, quad);
    }
}

} // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, Log& log, GraphicsCalls& calls)
    : m_renderer(renderer), m_log(log), m_calls(calls) {
    // A failure here is not fatal: Font sees that the library is not initialised and returns null,
    // so texts measure zero and are left out.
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
    // All four bytes are equal, so the pixel is opaque white in any order of 8-bit channels.
    const std::uint32_t white = 0xffffffffu;
    m_white = m_calls.CreateTexture(m_renderer, 1, 1);
    if (m_white == nullptr || m_calls.UpdateTexture(m_white, nullptr, &white, 4) != 0) {
        m_log.Error("cannot make the white texture (" + m_calls.LastError() +
                    "); plain shapes are drawn untextured");
        SDL_DestroyTexture(m_white);
        // Draw takes null as the sign to draw plain shapes untextured, and the destructor would
        // otherwise destroy the same handle again.
        m_white = nullptr;
        // Untextured geometry blends by the renderer's own mode.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
}

// The textures belong to the renderer, which must therefore still exist when the drawer goes. An
// upload slot that was never needed holds null, which SDL_DestroyTexture turns down without harm.
SdlDrawer::~SdlDrawer() {
    for (auto& [texture, cached] : m_textures) {
        for (Uploaded& upload : cached.uploads) {
            SDL_DestroyTexture(upload.handle);
        }
    }
    for (auto& [key, cached] : m_texts) {
        SDL_DestroyTexture(cached.handle);
    }
    for (auto& [size, font] : m_fonts) {
        TTF_CloseFont(font);
    }
    SDL_DestroyTexture(m_white);
}

// Opens each size once and keeps it for the drawer's life. m_font only moves forward, so a font
// that fails at one size is given up for all sizes opened later, while sizes already open keep
// theirs. Once the list is used up, a new size returns null without logging again.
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
        // Advanced before the message is built, so that the message can name the font that takes
        // over.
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
    // A string_view need not end in a zero byte, which the font library relies on, hence the copy.
    m_scratch.assign(text);
    if (font == nullptr || TTF_SizeUTF8(font, m_scratch.c_str(), &w, &h) != 0) {
        return {0.0f, 0.0f};
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* SdlDrawer::Refuse(SDL_Texture*& handle, bool& refused, const std::string& what) {
    // The reason is read before the destroy, because destroying a null handle sets an SDL error of
    // its own.
    m_log.Error(what + " (" + m_calls.LastError() + "); it is not drawn");
    SDL_DestroyTexture(handle);
    handle = nullptr;
    refused = true;
    return nullptr;
}

// Brings the upload for one row order up to date in three steps: check that the entry still
// belongs to this texture, create the SDL texture if the slot is empty, then send the rows that
// changed. The returned pointer leads into m_textures and holds until that entry is erased; null
// means the texture was refused.
const SdlDrawer::Uploaded* SdlDrawer::Upload(const DrawQuad& quad, RowOrder order) {
    CachedTexture& cached = m_textures[quad.texture];
    // The map is keyed by bare address, which can be handed out again after a texture is freed;
    // the weak owner tells the two apart. A brand-new entry has no owner yet and so takes the same
    // path.
    if (cached.owner.lock().get() != quad.texture) {
        // New here, or a new texture where a freed one was.
        for (Uploaded& upload : cached.uploads) {
            SDL_DestroyTexture(upload.handle);
        }
        // This also clears the refusal, so a new texture gets its own attempt.
        cached = CachedTexture{quad.textureOwner, {}, false};
    }
    if (cached.refused) {
        return nullptr;
    }
    Uploaded& upload = cached.uploads[order == RowOrder::TopFirst ? 1 : 0];
    const int width = quad.texture->GetWidth();
    const int height = quad.texture->GetHeight();
    const bool fresh = upload.handle == nullptr;
    if (fresh) {
        upload.handle = m_calls.CreateTexture(m_renderer, width, height);
        if (upload.handle == nullptr) {
            Refuse(upload.handle, cached.refused, "cannot make a " + Size(width, height) + " texture");
            return nullptr;
        }
        SDL_SetTextureScaleMode(upload.handle, quad.texture->GetFilterMode() == FilterMode::Point
                                                   ? SDL_ScaleModeNearest
                                                   : SDL_ScaleModeLinear);
    }
    // Each row order keeps its own version, so a quad that changes between triangles and a copy
    // can find its slot several versions behind the other one.
    const std::uint64_t version = quad.texture->GetVersion();
    if (fresh || upload.version != version) {
        // The version right after the uploaded one says which rows changed; after a longer gap everything
        // goes up.
        const Texture::Rows rows = !fresh && upload.version + 1 == version ? quad.texture->GetAppliedRows()
                                                                           : Texture::Rows{0, height};
        // An empty range sends nothing but still moves the version on, so the next change can
        // again go up in part.
        if (rows.count > 0) {
            const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
            const std::uint8_t* first =
                quad.texture->GetRawData().data() + static_cast<std::size_t>(rows.first) * rowBytes;
            const std::uint8_t* pixels = first;
            SDL_Rect area{0, rows.first, width, rows.count};
            if (order == RowOrder::TopFirst) {
                // The strip is turned over within itself and then placed from the other end. In a
                // texture 10 rows high, changed rows 2 to 4 go to top-first rows 5 to 7 (10 - 2 -
                // 3 = 5); row 2 is copied to the strip's last row and so lands on row 7.
                m_flipped.resize(rowBytes * static_cast<std::size_t>(rows.count));
                for (int row = 0; row < rows.count; ++row) {
                    std::memcpy(m_flipped.data() + static_cast<std::size_t>(rows.count - 1 - row) * rowBytes,
                                first + static_cast<std::size_t>(row) * rowBytes, rowBytes);
                }
                pixels = m_flipped.data();
                area.y = height - rows.first - rows.count;
            }
            if (m_calls.UpdateTexture(upload.handle, rows.count == height ? nullptr : &area, pixels,
                                      width * 4) != 0) {
                // The refusal covers the whole entry: it is tested before a slot is chosen, so the
                // other row order is no longer drawn either.
                Refuse(upload.handle, cached.refused, "cannot upload a " + Size(width, height) + " texture");
                return nullptr;
            }
            // Rows made opaque again are noticed only at the next whole upload: blending them is still
            // right, only slower.
            const std::size_t uploaded =
                static_cast<std::size_t>(width) * static_cast<std::size_t>(rows.count);
            // After a partial upload the old flag vouches for the rows not sent; if it is already
            // false, the scan is skipped. The unflipped pixels serve as well, since row order does
            // not matter to the test.
            upload.opaque = (rows.count == height || upload.opaque) && IsOpaque(first, uploaded);
        }
        upload.version = version;
    }
    return &upload;
}

void SdlDrawer::DrawImage(const DrawQuad& quad, SDL_Vertex (&corners)[4]) {
    // Decided before uploading, because the way of drawing determines which row order is needed.
    const auto copy = AsCopy(corners, quad.texture->GetWidth(), quad.texture->GetHeight());
    const Uploaded* upload = Upload(quad, copy ? RowOrder::TopFirst : RowOrder::BottomFirst);
    if (upload == nullptr) {
        return;
    }
    // With every source pixel at full alpha, blending would give the source itself, so it is
    // turned off. The mode is set on each draw because one texture can be shown at different
    // alphas.
    SDL_SetTextureBlendMode(upload->handle, upload->opaque && corners[0].color.a == 255
                                                ? SDL_BLENDMODE_NONE
                                                : SDL_BLENDMODE_BLEND);
    if (!copy) {
        for (int i = 0; i < 4; ++i) {
            // Draw has turned v over for top-first rows, but this upload is bottom first, so the
            // quad's own value goes back in: 0.75 becomes 0.25 again.
            corners[i].tex_coord.y = quad.uv[i].y;
        }
    }
    Put(m_renderer, upload->handle, corners, copy);
}

// Finds the line's texture or renders it on first use; null means there is nothing to draw.
SDL_Texture* SdlDrawer::TextTexture(const DrawQuad& quad) {
    WriteTextKey(quad, m_scratch);
    auto found = m_texts.find(m_scratch);
    if (found == m_texts.end()) {
        // Only a miss copies the key into the map.
        found = m_texts.emplace(m_scratch, CachedText{}).first;
    }
    CachedText& cached = found->second;
    // Stamped before the early returns, so a refused text also stays cached while shown and is
    // neither tried nor logged again each frame.
    cached.lastFrame = m_frame;
    if (cached.handle != nullptr || cached.refused) {
        return cached.handle;
    }
    TTF_Font* font = Font(quad.textPixelSize);
    // Not marked as refused: the next frame asks Font again.
    if (font == nullptr) {
        return nullptr;
    }
    const std::string text(quad.textLine);
    SDL_Surface* surface = m_calls.RenderText(font, text.c_str());
    if (surface != nullptr) {
        cached.handle = m_calls.CreateTextureFromSurface(m_renderer, surface);
        // The texture has its own copy of the pixels, so the surface can go at once. If either
        // step failed, the handle is still null and the one check below catches both.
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
        const SDL_Color color{ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b),
                              ToByte(quad.color.a)};
        // Tested after rounding, so an alpha of 0.001, which scales to 0.255, is dropped too.
        if (color.a == 0) {
            // Blended at alpha 0 it would leave every pixel as it was (invisible touch targets, faded-out
            // overlays), at the cost of its whole area.
            continue;
        }
        if (quad.clipped) {
            // The clip has y up, so its upper edge becomes the top of SDL's rectangle: on a screen
            // 600 px high, a YMax of 450 gives 150.
            const SDL_Rect clip{static_cast<int>(std::floor(quad.clip.XMin())),
                                static_cast<int>(std::floor(height - quad.clip.YMax())),
                                static_cast<int>(std::ceil(quad.clip.width)),
                                static_cast<int>(std::ceil(quad.clip.height))};
            // Leaving here also skips the texture lookup, so a text inside an empty clip counts as
            // unshown.
            if (clip.w <= 0 || clip.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(m_renderer, &clip);
        } else {
            // The clip stays set in the renderer, so the one from an earlier quad has to be
            // lifted.
            SDL_RenderSetClipRect(m_renderer, nullptr);
        }
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            // Both y and v are turned over: on a screen 600 px high, y 100 becomes 500, and v 1
            // becomes 0, the top row.
            vertices[i] = SDL_Vertex{SDL_FPoint{quad.corners[i].x, height - quad.corners[i].y}, color,
                                     SDL_FPoint{quad.uv[i].x, 1.0f - quad.uv[i].y}};
        }
        if (quad.text == nullptr && quad.texture != nullptr) {
            DrawImage(quad, vertices);
            continue;
        }
        // Text surfaces are stored top row first; a plain shape is the white texel, or untextured.
        SDL_Texture* texture = quad.text != nullptr ? TextTexture(quad) : m_white;
        // Going on without a texture would paint a solid box in place of the text; only plain
        // shapes may do that.
        if (texture == nullptr && quad.text != nullptr) {
            continue;
        }
        int texels = 1;
        int rows = 1;
        if (texture != nullptr) {
            SDL_QueryTexture(texture, nullptr, nullptr, &texels, &rows);
            // Text blends even at full alpha, because the area around its glyphs is transparent.
            SDL_SetTextureBlendMode(texture, quad.text == nullptr && color.a == 255 ? SDL_BLENDMODE_NONE
                                                                                    : SDL_BLENDMODE_BLEND);
        }
        Put(m_renderer, texture, vertices, AsCopy(vertices, texels, rows));
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // Runs after the last quad, since Upload hands out pointers into the cache that this erases
    // from.
    DropUnused();
}

void SdlDrawer::DropUnused() {
    std::erase_if(m_texts, [&](auto& entry) {
        // A text last drawn in frame 10 is kept through frame 130 and dropped in 131. A stamp is
        // never ahead of m_frame, so the unsigned difference cannot wrap.
        if (m_frame - entry.second.lastFrame <= kTextKeepFrames) {
            return false;
        }
        SDL_DestroyTexture(entry.second.handle);
        return true;
    });
    std::erase_if(m_textures, [](auto& entry) {
        // Only ownership counts here: a texture still held elsewhere keeps its uploads however
        // long it goes undrawn.
        if (!entry.second.owner.expired()) {
            return false;
        }
        for (const Uploaded& upload : entry.second.uploads) {
            SDL_DestroyTexture(upload.handle);
        }
        return true;
    });
}

Result<RgbImage> SdlDrawer::ReadScreen(int width, int height) {
    // Three bytes per pixel with no padding between rows; the same figure is passed as the pitch,
    // so the two must stay in step.
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> top(row * static_cast<std::size_t>(height));
    if (m_calls.ReadPixels(m_renderer, top.data(), static_cast<int>(row)) != 0) {
        return Error{"cannot read the " + Size(width, height) + " screen (" + m_calls.LastError() + ")"};
    }
    RgbImage screen{width, height, std::vector<std::uint8_t>(top.size())};
    // The renderer gives the top row first; images keep the bottom row first.
    for (int y = 0; y < height; ++y) {
        // With a height of 4, image row 0 comes from renderer row 3.
        std::copy_n(top.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    screen.pixels.data() + static_cast<std::size_t>(y) * row);
    }
    return screen;
}

} // namespace platform
