#pragma once

#include "engine/objects/Component.h"

namespace engine {

// Clips what its element and everything under it draw to the element's drawn rectangle, and lets pointers
// reach what is under it only inside that rectangle: on a scroll's viewport, cells scrolled out of view
// neither show nor take taps. Masks nest, each clipping within the ones above it; the screen clips every
// canvas.
class RectMask : public Component {};

} // namespace engine
