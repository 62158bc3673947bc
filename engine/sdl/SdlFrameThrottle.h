#pragma once

#include <memory>

struct SDL_Renderer;

namespace engine {

// Keeps the CPU at most one presented frame ahead of the GPU, as a display's vertical sync would. Without a
// display to wait for (SDL's off-screen driver), an asynchronous OpenGL driver such as Mesa's llvmpipe
// queues every frame an unpaced loop runs ahead of it, with the memory its commands hold: gigabytes over the
// demo, which runs thousands of frames a second. It waits on OpenGL fences (GL_ARB_sync); with any other
// renderer, or without the extension, it does nothing.
class SdlFrameThrottle {
public:
    // The renderer's context must be current, as it is after SDL_CreateRenderer, and stay so.
    explicit SdlFrameThrottle(SDL_Renderer* renderer);
    ~SdlFrameThrottle();
    SdlFrameThrottle(const SdlFrameThrottle&) = delete;
    SdlFrameThrottle& operator=(const SdlFrameThrottle&) = delete;

    // Whether the renderer has fences to wait on.
    bool active() const { return fences != nullptr; }
    // Right after SDL_RenderPresent: marks the end of the frame just presented, then waits until the frame
    // before it is done (for at most a second, so a stalled driver cannot hang the game).
    void FramePresented();

private:
    struct Fences;
    std::unique_ptr<Fences> fences;
};

} // namespace engine
