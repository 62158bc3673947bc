#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/objects/Component.h"

namespace engine {

// An orthographic camera looking along its object's +z. orthographicSize is half the view height in world
// units, on a view at least minimumAspect wide for its height; a narrower view keeps the width such a view
// would have and shows more height instead, so what fits the narrowest planned screen fits every screen.
// With a minimumAspect, the framed area (minimumAspect wide for a height of 2 × orthographicSize) turns on
// its side on a landscape view, wider than high, and its square (as wide as the area, centred in it) fills
// the view's height but for the strip under it that a portrait view of minimumAspect leaves: what fills a
// portrait screen's width fills a landscape screen's height, and what a screen puts at its foot for a
// portrait view stays clear of it. The square then stands above the view's middle (SquareRaiseFor), which
// whoever places the camera keeps to. The framings meet on a square view, so a window resized across it
// changes the view smoothly. A minimumAspect of 0, the default, frames every view by its height alone.
//
// Fog gives depth to an orthographic view, where nothing shrinks with distance: each sprite's colour moves
// toward fogColor by fogDensity times how far its world z lies from fogStart towards fogEnd (clamped to
// 0..1). A density of 0, the default, leaves every colour exact.
class Camera final : public Component {
public:
    float orthographicSize = 5;
    float minimumAspect = 0;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    Color fogColor;
    float fogDensity = 0;
    float fogStart = 0;
    float fogEnd = 1;

    // Half the view height in world units on a view of the given width ÷ height.
    float HalfHeightFor(float aspect) const;
    // How far the framed square's middle stands above the view's middle, in world units, on a view of the
    // given width ÷ height: 0 on a portrait view.
    float SquareRaiseFor(float aspect) const;
    // The share of the fog colour in a sprite at world depth z, from 0 to fogDensity. Inline: the sprite
    // batch asks once per quad.
    float FogAt(float z) const {
        if (fogDensity <= 0) {
            return 0;
        }
        const float span = fogEnd - fogStart;
        const float depth = span == 0 ? (z >= fogEnd ? 1.0f : 0.0f) : Mathf::Clamp01((z - fogStart) / span);
        return fogDensity * depth;
    }

    // The first camera on an active object in the loaded scenes, or none.
    static Camera* main();
};

} // namespace engine
