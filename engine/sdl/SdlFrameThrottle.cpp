/*
 * Paces the CPU with OpenGL fences: a fence follows each presented frame, and the CPU then waits
 * on the fence of the frame before it. The constructor looks up the entry points and leaves fences
 * null unless all three are found, which makes FramePresented return at once.
 */
#include "engine/sdl/SdlFrameThrottle.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <string_view>

namespace engine {

namespace {
constexpr GLuint64 LongestWaitNanoseconds = 1'000'000'000;
} // namespace

struct SdlFrameThrottle::Fences {
    PFNGLFENCESYNCPROC fenceSync = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync = nullptr;
    PFNGLDELETESYNCPROC deleteSync = nullptr;
    GLsync previousFrame = nullptr;
};

SdlFrameThrottle::SdlFrameThrottle(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The procedure addresses are asked for only where the extension is there: a driver may hand out an
    // address for any name.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        !SDL_GL_GetCurrentContext() || !SDL_GL_ExtensionSupported("GL_ARB_sync")) {
        return;
    }
    auto found = std::make_unique<Fences>();
    found->fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
    found->clientWaitSync =
        reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
    found->deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (found->fenceSync && found->clientWaitSync && found->deleteSync) {
        fences = std::move(found);
    }
}

SdlFrameThrottle::~SdlFrameThrottle() {
    // Deleting a fence is an OpenGL call and needs a current context.
    if (fences && fences->previousFrame && SDL_GL_GetCurrentContext()) {
        fences->deleteSync(fences->previousFrame);
    }
}

void SdlFrameThrottle::FramePresented() {
    if (!fences) {
        return;
    }
    GLsync presented = fences->fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (fences->previousFrame) {
        // The flush bit submits commands still queued, without which the fence might never be
        // reached.
        fences->clientWaitSync(fences->previousFrame, GL_SYNC_FLUSH_COMMANDS_BIT, LongestWaitNanoseconds);
        fences->deleteSync(fences->previousFrame);
    }
    // If no fence could be made this is null, and the next frame skips its wait.
    fences->previousFrame = presented;
}

} // namespace engine
