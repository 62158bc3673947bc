#pragma once

#include "engine/math/Vector2.h"

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// A resizable, high-DPI aware window with its renderer: accelerated where the machine has one, the
// software renderer otherwise. SDL's video subsystem must be initialised first.
class SdlWindow {
public:
    // Sizes are in window units, which high-DPI screens map to more pixels. Throws std::runtime_error
    // naming what could not be created.
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return sdlWindow; }
    SDL_Renderer* renderer() const { return sdlRenderer; }
    unsigned int windowId() const;
    bool softwareRenderer() const { return software; }

    void SetSize(int width, int height);
    PixelSize windowSize() const;
    // The drawable area in pixels.
    PixelSize drawableSize() const;
    // A point in window units from the top-left corner, as drawable pixels from the lower-left corner.
    Vector2 WindowToScreen(float x, float y) const;

private:
    void CreateRenderer();

    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    bool software = false;
};

} // namespace engine
