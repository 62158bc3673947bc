/*
 * Checks that presenting through the throttle waits for the frame before, and that the throttle
 * stays inactive on a software renderer. The first test puts a fence of its own behind the first
 * frame and reads it after the second FramePresented.
 */
#include "engine/sdl/SdlFrameThrottle.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine/sdl/SdlScene.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <gtest/gtest.h>

#include <string_view>

using namespace engine;

namespace {

// Enough fill for an asynchronous driver to be still at work when the next frame is presented.
void PresentHeavyFrame(SDL_Renderer* renderer) {
    for (int layer = 0; layer < 40; ++layer) {
        // The highest red value is 39 * 6 = 234, which still fits in a Uint8.
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(layer * 6), 40, 90, 128);
        SDL_RenderFillRect(renderer, nullptr);
    }
    SDL_RenderPresent(renderer);
}

// Once a frame is presented through the throttle, everything drawn before the previous present has run, so
// an unpaced loop cannot queue frames ahead of the driver.
TEST(SdlFrameThrottle, ReturnsOnlyOnceTheFrameBeforeIsDone) {
    // Called for its effect on SDL's drivers, which must be settled before the window is created.
    testing_support::HeadlessBackendOptions();
    SdlWindow window("throttle", 1080, 1920);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window.renderer(), &info);
    // The name is tested first because the extension query needs a current OpenGL context.
    if (std::string_view(info.name) != "opengl" || !SDL_GL_ExtensionSupported("GL_ARB_sync")) {
        GTEST_SKIP() << "no OpenGL renderer with fences here (" << info.name << ")";
    }
    SdlFrameThrottle throttle(window.renderer());
    ASSERT_TRUE(throttle.active());
    const auto fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
    const auto getSync = reinterpret_cast<PFNGLGETSYNCIVPROC>(SDL_GL_GetProcAddress("glGetSynciv"));
    const auto deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));

    PresentHeavyFrame(window.renderer());
    // Placed after the first frame's commands, so it is signalled only when they have all
    // completed.
    GLsync firstFrameDrawn = fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    throttle.FramePresented();
    PresentHeavyFrame(window.renderer());
    throttle.FramePresented();

    GLint status = 0;
    // This reads the state without waiting, so the test itself does not hold up for the driver.
    getSync(firstFrameDrawn, GL_SYNC_STATUS, 1, nullptr, &status);
    EXPECT_EQ(status, GL_SIGNALED);
    deleteSync(firstFrameDrawn);
}

TEST(SdlFrameThrottle, DoesNothingWithTheSoftwareRenderer) {
    testing_support::HeadlessBackendOptions();
    SDL_Window* window = SDL_CreateWindow("throttle", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        SdlFrameThrottle throttle(renderer);
        EXPECT_FALSE(throttle.active());
        SDL_RenderPresent(renderer);
        throttle.FramePresented();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

} // namespace
