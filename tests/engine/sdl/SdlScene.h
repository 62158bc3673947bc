#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Color32.h"
#include "engine/sdl/SdlBackend.h"
#include "tests/engine/rendering/Color32Print.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace testing_support {

// Off-screen video and dummy audio unless the environment picks others; keeps SDL's video loaded for the
// rest of the test process.
engine::SdlBackendOptions HeadlessBackendOptions();

// A headless SDL backend (off-screen video, dummy audio unless the environment picks others) drawing a
// 540 x 960 window for a fresh engine, with a camera at the origin whose view is 10 units high: one world
// unit is 96 pixels and the background is black.
class SdlScene : public ::testing::Test {
protected:
    static constexpr float PixelsPerUnit = 96;

    SdlScene();
    ~SdlScene() override;

    // A white unit square (a renderer without a sprite) tinted by color.
    engine::GameObject* Square(const char* name, engine::Vector3 position, engine::Color color,
                               engine::Vector3 eulerAngles = {});
    // Steps one frame and reads back what it drew.
    engine::SurfacePtr Frame();
    // Queues a window event of the kind for the backend's window, as the window system would.
    void PushWindowEvent(SDL_WindowEventID kind);

    // The drawing pixel (from the top-left corner) that shows a world point.
    static int PixelX(float worldX) { return static_cast<int>(270 + worldX * PixelsPerUnit); }
    static int PixelY(float worldY) { return static_cast<int>(480 - worldY * PixelsPerUnit); }
    static engine::Color32 PixelAt(const SDL_Surface& surface, int x, int y);
    static engine::Color32 WorldPixel(const SDL_Surface& surface, float worldX, float worldY) {
        return PixelAt(surface, PixelX(worldX), PixelY(worldY));
    }
    // How many pixels of row y differ from the background.
    static int LitPixelsInRow(const SDL_Surface& surface, int y);

    TestEngine run;
    engine::SdlBackend backend;
    engine::Camera* camera = nullptr;
};

constexpr engine::Color32 Black{0, 0, 0, 255};

} // namespace testing_support
