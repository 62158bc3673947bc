#pragma once

#include "engine/rendering/Color32.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/SpriteBatch.h"
#include "engine/runtime/FrameStages.h"
#include "engine/runtime/Input.h"
#include "engine/sdl/SdlAdOverlay.h"
#include "engine/sdl/SdlDrawnFrame.h"
#include "engine/sdl/SdlFrameThrottle.h"
#include "engine/sdl/SdlPointerInput.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextures.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UiBatch.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;
union SDL_Event;

namespace engine {

class SdlAudioDevice;

struct SdlBackendOptions {
    // The window's title, the application's name: the app gives it.
    std::string title;
    // In window units; a high-DPI screen gives the drawable area more pixels.
    int width = 540;
    int height = 960;
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The desktop backend's share of each frame, on SDL2.
//   DispatchInput: SDL's events. Mouse and touch go to the EventSystem; minimising the window or losing
//                  focus sends the pause notification (true), coming back sends it with false; closing
//                  the window asks the application to quit; Escape (the back button on Android) is the
//                  back key of engine::Input, space its space key and the arrows its arrow keys, held from
//                  press to release (or until the focus goes); the wheel's notches are its scroll. Then
//                  Screen takes the drawable size.
//   Draw:          the main camera's world (one geometry call per texture run), then the canvases on top:
//                  the interface batch's quads (one geometry call each) and its texts line by line, as the
//                  engine laid them out with this backend's font metrics; over everything, the simulated
//                  ad network's banner and full-screen ads (SdlAdOverlay), which take the input that lands
//                  on them before the game does. Then the frame is presented, and the backend waits until
//                  the frame before it is done (SdlFrameThrottle). A frame whose draw lists are those of
//                  the frame on screen (SdlDrawnFrame) is not drawn at all, unless the window was exposed
//                  or resized; a frame that changed asks for the next (FrameDemand).
//   EndOfFrame:    the frame's screen captures, drawn again at their multiple of the size, with or without
//                  the ad overlay as each asks, and saved as PNG (SdlPngFile: a symbolic link in a file's
//                  place is refused); each one's result goes to its requester (engine::CaptureResult), and
//                  a failure is also logged as an error.
// Opening it also installs its font's metrics for text layout and its audio device (silent, after one log
// line, without an audio device); the engine is given it with Engine::SetFrameStages, or by RunFrameLoop.
class SdlBackend : public FrameStages {
public:
    // Throws std::runtime_error naming what failed when SDL has no video or cannot open the window.
    explicit SdlBackend(const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void DispatchInput() override;
    void Draw() override;
    void EndOfFrame() override;

    SdlWindow& window() { return sdlWindow; }
    bool paused() const { return pauseSent; }
    // Frames presented, and frames left undrawn because they would have drawn what is on screen.
    int framesDrawn() const { return drawnFrames; }
    int framesStill() const { return stillFrames; }
    // The last drawn frame drawn again at multiplier times the drawable size (into the window's back buffer,
    // a tile of the window's size at a time), with or without the ad overlay, and read back as RGBA32
    // pixels; none, with a logged error, when the renderer cannot make the surface or read it back.
    SurfacePtr RenderToSurface(int multiplier, AdOverlayInCapture overlay = AdOverlayInCapture::Drawn);

private:
    struct Libraries {
        Libraries();
        ~Libraries();
    };

    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    static std::optional<Key> KeyOf(int key);
    void UpdatePause();
    void RenderFrame(float scale, AdOverlayInCapture overlay);
    bool ReadBack(SDL_Surface& surface, int left, int top);
    void DrawWorld();
    void DrawInterface(float scale);
    void DrawQuad(const UiItem& item);
    void DrawText(const UiItem& item, float scale);
    void DrawClipped(const SdlText::Rendered& rendered, const PixelRect& area, const PixelRect& clip);
    void WriteCapture(const ScreenCapture::Request& request);

    Libraries libraries;
    SdlWindow sdlWindow;
    SdlFrameThrottle throttle;
    SdlTextures textures;
    SdlText text;
    SdlAdOverlay adOverlay;
    SdlDrawnFrame drawnFrame;
    int drawnFrames = 0;
    int stillFrames = 0;
    std::unique_ptr<SdlAudioDevice> audio;
    SdlPointerInput pointers;
    SpriteBatch sprites;
    UiBatch uiBatch;
    std::vector<ScreenCapture::Request> captures;
    Color32 background{0, 0, 0, 255};
    bool minimized = false;
    bool focused = true;
    bool pauseSent = false;
};

} // namespace engine
