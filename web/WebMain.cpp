#include "web/WebGame.h"

#include <emscripten.h>

namespace {

void RunFrame(void* game) {
    if (!static_cast<web::WebGame*>(game)->Frame()) {
        emscripten_cancel_main_loop();
    }
}

} // namespace

int main() {
    // The page keeps the game for as long as it is open: the browser calls back into it every frame after
    // main has returned, so it is never destroyed.
    auto* game = new web::WebGame();
    if (!game->Start()) {
        return 1;
    }
    emscripten_set_main_loop_arg(RunFrame, game, 0, false);
    return 0;
}
