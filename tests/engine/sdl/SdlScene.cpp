/*
 * Builds the scene the SDL tests share and reads back its pixels. The drivers are chosen first,
 * then the backend is constructed and attached to the engine, and the camera comes last.
 */
#include "tests/engine/sdl/SdlScene.h"

#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

using namespace engine;

namespace testing_support {

SdlBackendOptions HeadlessBackendOptions() {
    // The final 0 keeps a value that is already set, so the environment can pick another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Video and its GL library stay loaded for the whole test process: unloading Mesa's driver after each
    // test leaves its allocations behind, and the leak checker would report them against unknown code.
    static const bool held = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)held;
    return {};
}

SdlScene::SdlScene() : backend(HeadlessBackendOptions()) {
    run.engine().SetFrameStages(&backend);
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    // Half the view's height: 10 units over 960 pixels give 96 pixels a unit.
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::black();
}

void SdlScene::PushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = backend.window().windowId();
    event.window.event = kind;
    SDL_PushEvent(&event);
}

SdlScene::~SdlScene() {
    // Members are destroyed after this body, the backend before the engine in run, so the engine
    // must drop its pointer here.
    run.engine().SetFrameStages(nullptr);
}

GameObject* SdlScene::Square(const char* name, Vector3 position, Color color, Vector3 eulerAngles) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles(eulerAngles);
    object->AddComponent<SpriteRenderer>()->color = color;
    return object;
}

SurfacePtr SdlScene::Frame() {
    // Stepping first brings changes made since the last frame into the picture.
    run.Step();
    SurfacePtr surface = backend.RenderToSurface(1);
    EXPECT_TRUE(surface);
    return surface;
}

Color32 SdlScene::PixelAt(const SDL_Surface& surface, int x, int y) {
    Color32 pixel;
    // Rows lie pitch bytes apart, which can exceed the width times 4. The caller must keep x and y
    // inside a surface with four bytes a pixel.
    const auto* row = static_cast<const unsigned char*>(surface.pixels) + y * surface.pitch;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    return pixel;
}

int SdlScene::LitPixelsInRow(const SDL_Surface& surface, int y) {
    int lit = 0;
    for (int x = 0; x < surface.w; ++x) {
        lit += PixelAt(surface, x, y) == Black ? 0 : 1;
    }
    return lit;
}

} // namespace testing_support
