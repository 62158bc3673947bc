#pragma once

#include <SDL.h>

namespace engine {

class SdlWindow;

// Mouse input that the program makes itself (the self-playing demo, benchmarks, tests), queued through SDL
// exactly as a player's would arrive. Points are in window units from the top-left corner.
void PushMouseButton(const SdlWindow& window, SDL_Point at, bool down);
// A move with the left button held; the relative movement is the step from `from` to `to`.
void PushMouseMotion(const SdlWindow& window, SDL_Point from, SDL_Point to);

} // namespace engine
