#include "engine/ui/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

int screenWidth = Screen::defaultWidth;
int screenHeight = Screen::defaultHeight;

// The backend sets the size of its window; a run without one is back at the portrait default.
const StaticReset reset(StaticReset::Stage::State,
                        [] { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); });

} // namespace

int Screen::width() {
    return screenWidth;
}

int Screen::height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

} // namespace engine
