#pragma once

#include <string>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace platform {

// The graphics and font library calls whose failure drawing survives. Each reports failure as the call
// itself does (a null handle, a non-zero result), so a test can stand in for a texture the GPU refuses, a
// font that does not open or a screen that cannot be read.
class GraphicsCalls {
public:
    virtual ~GraphicsCalls() = default;

    // A 32-bit surface to draw on without a window.
    virtual SDL_Surface* CreateSurface(int width, int height);
    // An RGBA texture that UpdateTexture fills.
    virtual SDL_Texture* CreateTexture(SDL_Renderer* renderer, int width, int height);
    virtual int UpdateTexture(SDL_Texture* texture, const SDL_Rect* area, const void* pixels, int pitch);
    virtual SDL_Texture* CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    virtual TTF_Font* OpenFont(const char* path, int pixelSize);
    // One line of text, white on transparent.
    virtual SDL_Surface* RenderText(TTF_Font* font, const char* text);
    // The renderer's whole output as RGB, top row first.
    virtual int ReadPixels(SDL_Renderer* renderer, void* pixels, int pitch);
    // Why the last failed call failed.
    virtual std::string LastError();

    // The real calls.
    static GraphicsCalls& System();
};

} // namespace platform
