/*
 * Passes each call on to SDL or SDL_ttf and hands back its result unchanged, without logging or
 * retrying; the caller checks for failure and releases the surfaces, textures and fonts it gets.
 */
#include "platform/render/graphics_calls.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

SDL_Surface* GraphicsCalls::CreateSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

SDL_Texture* GraphicsCalls::CreateTexture(SDL_Renderer* renderer, int width, int height) {
    // On a little-endian machine this format lies in memory as r, g, b, a, the order Texture
    // keeps, so its bytes go up unconverted.
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
}

int GraphicsCalls::UpdateTexture(SDL_Texture* texture, const SDL_Rect* area, const void* pixels, int pitch) {
    return SDL_UpdateTexture(texture, area, pixels, pitch);
}

SDL_Texture* GraphicsCalls::CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    return SDL_CreateTextureFromSurface(renderer, surface);
}

TTF_Font* GraphicsCalls::OpenFont(const char* path, int pixelSize) {
    return TTF_OpenFont(path, pixelSize);
}

SDL_Surface* GraphicsCalls::RenderText(TTF_Font* font, const char* text) {
    return TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
}

int GraphicsCalls::ReadPixels(SDL_Renderer* renderer, void* pixels, int pitch) {
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels, pitch);
}

std::string GraphicsCalls::LastError() {
    // SDL_ttf reports through the same error text, so this covers font failures too.
    return SDL_GetError();
}

GraphicsCalls& GraphicsCalls::System() {
    // Made on the first call and shared from then on.
    static GraphicsCalls calls;
    return calls;
}

} // namespace platform
