#pragma once

#include "app/Startup.h"
#include "engine/sdl/SdlBackend.h"

#include <emscripten/html5.h>

#include <memory>

namespace web {

// The game in a browser page: the desktop's start-up (app/Startup.h) on the page's platform. Content and the
// font are preloaded into the page's file system (/content, /fonts); the data folder is /data, the browser's
// lasting storage (IndexedDB, mounted by pre.js and read before main once the tab holds the game,
// one-tab.js), copied back after every store commit; the ad network runs in the main thread's frames; a share
// goes to the browser (WebAndroidBridge) and the store page opens in a new tab (WebAddressOpener); the window
// is the page's canvas, which fills the browser window at the device's pixels and follows its resizes. The
// browser calls Frame once per displayed frame (requestAnimationFrame), which paces the game. A hidden page
// gets no more frames, so the page's hiding runs one at once: it delivers the focus loss as the pause
// notification while the page can still save, closing or not.
class WebGame {
public:
    // False, with the reason on the console, when the game cannot start (settings, content, data folder,
    // no WebGL canvas).
    bool Start();
    // One frame: the real time since the previous one (the first counts as 1/60 s), then the engine's step.
    // Returns false once the application has quit or the game was stopped.
    bool Frame();
    // Ends the run for another tab that takes the game over (one-tab.js): the application's quit is sent,
    // so the game's last writes are committed and their saves asked for, the browser's frames stop and the
    // window, its audio and input go. Nothing of the game runs afterwards.
    void Stop();

private:
    static int OnVisibilityChange(int eventType, const EmscriptenVisibilityChangeEvent* event, void* game);

    app::Startup startup{"/content"};
    // Made after the run's services and gone before them.
    std::unique_ptr<engine::SdlBackend> backend;
    double previousFrameMs = 0;
    bool stopped = false;
};

} // namespace web
