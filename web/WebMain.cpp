#include "web/WebGame.h"

#include "engine/platform/DroppedFiles.h"

#include <emscripten.h>

namespace {

// The page keeps the game for as long as it is open: the browser calls back into it every frame after
// main has returned, so it is never destroyed.
web::WebGame* pageGame = nullptr;

void RunFrame(void*) {
    if (!pageGame->Frame()) {
        emscripten_cancel_main_loop();
    }
}

} // namespace

extern "C" {

// The image the player picked in the page's dialog (pick-image.js), in the module's file system.
EMSCRIPTEN_KEEPALIVE void pixel_cloud_import_file(const char* file) {
    engine::DroppedFiles::Push(file);
}

// The page's hand-over of the game to another tab (one-tab.js).
EMSCRIPTEN_KEEPALIVE void pixel_cloud_stop() {
    if (pageGame) {
        pageGame->Stop();
    }
}
}

int main() {
    pageGame = new web::WebGame();
    if (!pageGame->Start()) {
        return 1;
    }
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, false);
    return 0;
}
