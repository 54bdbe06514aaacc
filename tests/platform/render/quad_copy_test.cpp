/*
 * Draws one textured quad through an SdlDrawer onto a software surface, reads the screen back and
 * compares each pixel with a colour worked out from the texture. The expected colour comes from
 * integer arithmetic on the pixel's position, so a shift of one pixel, a mirrored axis or a wrong
 * blend fails. Pixels outside the quad are checked against the white background too.
 */
#include "platform/core/log.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/graphics_calls.hpp"
#include "platform/render/sdl_drawer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace platform {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kSide = 4;
// The two offsets differ, so swapped axes show. The largest quad, 4 texels at scale 3, covers x 10
// to 21 and y 8 to 19 and leaves a border on each side.
constexpr Vector2 kOrigin{10, 8};

// A software surface and the drawer on it, as headless runs draw.
struct SoftwareScreen {
    // Members are initialized in the order they are declared: the renderer needs the surface, and
    // the drawer needs the renderer and the log.
    SDL_Surface* surface = GraphicsCalls::System().CreateSurface(kWidth, kHeight);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Log log;
    SdlDrawer drawer{renderer, log, GraphicsCalls::System()};
    ~SoftwareScreen() {
        // The software renderer draws into the surface, so it goes before the surface is freed.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// Every texel its own colour; alpha 255, or half where `halfAlpha`.
std::shared_ptr<Texture> Texels(bool halfAlpha) {
    auto texture = std::make_shared<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Red steps by 60 along x and green by 60 along y: texel (1, 2) has red 60 and green
            // 120. No two texels match, and a mirrored or transposed texture looks different.
            texture->SetPixel(x, y,
                              {static_cast<float>(x * 60) / 255.0f, static_cast<float>(y * 60) / 255.0f, 0.5f,
                               halfAlpha ? 0.5f : 1.0f});
        }
    }
    // Without point filtering a scaled quad would mix neighbouring texels, and the whole-texel
    // lookup in the test would not hold.
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

struct Case {
    const char* name;
    int scale;
    int firstTexel; // the texels shown, on both axes
    int texels;
    bool halfAlpha;
};

class QuadCopy : public ::testing::TestWithParam<Case> {};

// An unrotated, untinted quad shows its texels exactly where they fall, at any whole scale and for any part
// of its texture, and what has alpha is blended over the white background.
TEST_P(QuadCopy, ShowsEachTexelWhereItFalls) {
    const Case c = GetParam();
    SoftwareScreen screen;
    const auto texture = Texels(c.halfAlpha);
    const float side = static_cast<float>(c.texels * c.scale);
    // For the case MiddleOfTheTexture, texels 1 and 2 of 4 at scale 2, the side is 4 pixels and
    // the uv range runs from 0.25 to 0.75.
    const float low = static_cast<float>(c.firstTexel) / kSide;
    const float high = static_cast<float>(c.firstTexel + c.texels) / kSide;
    DrawQuad quad;
    quad.texture = texture.get();
    quad.textureOwner = texture;
    quad.color = Color::White();
    quad.corners[0] = kOrigin;
    quad.corners[1] = kOrigin + Vector2{0, side};
    quad.corners[2] = kOrigin + Vector2{side, side};
    quad.corners[3] = kOrigin + Vector2{side, 0};
    // The uv pairs follow the order of the corners; changing one list without the other turns or
    // mirrors the picture.
    quad.uv[0] = {low, low};
    quad.uv[1] = {low, high};
    quad.uv[2] = {high, high};
    quad.uv[3] = {high, low};
    DrawList list;
    list.Add(quad);
    screen.drawer.Draw(list, kHeight, Color::White());
    const Texture shown = ToTexture(screen.drawer.ReadScreen(kWidth, kHeight).Value());

    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int dx = x - static_cast<int>(kOrigin.x);
            const int dy = y - static_cast<int>(kOrigin.y);
            const bool inside = dx >= 0 && dy >= 0 && dx < c.texels * c.scale && dy < c.texels * c.scale;
            Color want = Color::White();
            if (inside) {
                // Integer division maps a run of pixels to one texel: at scale 3, dx 3 to 5 give
                // texel 1.
                const Color texel =
                    texture->GetPixel(c.firstTexel + dx / c.scale, c.firstTexel + dy / c.scale);
                // Over white: each channel moves from 1 towards the texel's by its alpha.
                const auto over = [&](float channel) { return channel * texel.a + (1.0f - texel.a); };
                want = {over(texel.r), over(texel.g), over(texel.b), 1.0f};
            }
            const Color got = shown.GetPixel(x, y);
            // The tolerance is one and a half steps of an 8-bit channel, which leaves room for
            // rounding in blending and read-back. ASSERT stops at the first wrong pixel instead of
            // reporting up to 1200 of them.
            ASSERT_NEAR(got.r, want.r, 1.5f / 255.0f) << "at " << x << ", " << y;
            ASSERT_NEAR(got.g, want.g, 1.5f / 255.0f) << "at " << x << ", " << y;
            ASSERT_NEAR(got.b, want.b, 1.5f / 255.0f) << "at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadCopy,
                         ::testing::Values(Case{"OneToOne", 1, 0, kSide, false},
                                           Case{"Tripled", 3, 0, kSide, false},
                                           Case{"MiddleOfTheTexture", 2, 1, 2, false},
                                           Case{"HalfAlpha", 2, 0, kSide, true}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace platform
