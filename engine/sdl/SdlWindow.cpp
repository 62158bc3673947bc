/*
 * Opens a window together with its renderer and converts points from window units to drawable
 * pixels. The constructor either leaves both in place or throws with neither left open, so the
 * other methods use the handles unchecked. Sizes are asked of SDL on each call, so a resize needs
 * no bookkeeping here.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/runtime/Log.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    sdlWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdlWindow) {
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    }
    CreateRenderer();
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(sdlWindow);
}

void SdlWindow::CreateRenderer() {
    sdlRenderer = SDL_CreateRenderer(
        sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); using the software renderer");
        sdlRenderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        software = true;
    }
    if (!sdlRenderer) {
        // The error text is copied before SDL_DestroyWindow can change it. The window is destroyed
        // here because the destructor does not run when the constructor throws.
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(sdlWindow);
        throw std::runtime_error("Cannot create a renderer: " + reason);
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
}

unsigned int SdlWindow::windowId() const {
    return SDL_GetWindowID(sdlWindow);
}

void SdlWindow::SetSize(int width, int height) {
    SDL_SetWindowSize(sdlWindow, width, height);
}

PixelSize SdlWindow::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(sdlWindow, &size.width, &size.height);
    return size;
}

PixelSize SdlWindow::drawableSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(sdlRenderer, &size.width, &size.height);
    return size;
}

// With an 800x600 window drawn at 1600x1200, the point (100, 100) scales to (200, 200) and flips
// to (200, 1000). A window side of zero takes a scale of 1, which avoids dividing by zero.
Vector2 SdlWindow::WindowToScreen(float x, float y) const {
    const PixelSize window = windowSize();
    const PixelSize drawable = drawableSize();
    const float scaleX = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1;
    const float scaleY = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1;
    return {x * scaleX, static_cast<float>(drawable.height) - y * scaleY};
}

} // namespace engine
