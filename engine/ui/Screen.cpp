#include "engine/ui/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {

// The backend sets the size of its window; a run without one is back at the portrait default.
const StaticReset Screen::reset(StaticReset::Stage::State, [] { SetSize(defaultWidth, defaultHeight); });

void Screen::SetSize(int width, int height) {
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

} // namespace engine
