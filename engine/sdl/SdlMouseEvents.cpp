/*
 * Fills zeroed SDL events for the left mouse button and pushes them on SDL's queue, the zero left
 * in which keeping them apart from the touch-made mouse events that SdlPointerInput drops.
 */
#include "engine/sdl/SdlMouseEvents.h"

#include "engine/sdl/SdlWindow.h"

namespace engine {

void PushMouseButton(const SdlWindow& window, SDL_Point at, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = window.windowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    SDL_PushEvent(&event);
}

void PushMouseMotion(const SdlWindow& window, SDL_Point from, SDL_Point to) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = window.windowId();
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = to.x;
    event.motion.y = to.y;
    // A move from (10, 20) to (13, 18) gives 3 and -2.
    event.motion.xrel = to.x - from.x;
    event.motion.yrel = to.y - from.y;
    SDL_PushEvent(&event);
}

} // namespace engine
