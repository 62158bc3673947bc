#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace game {

// Works out drags the way a player would make them to bring the cloud round to a solution: the test
// driver and the self-playing demo feed its drags as pointer moves, one per frame.
class DragPlanner {
public:
    // Largest movement of one drag, in pixels on each axis.
    static constexpr float MaxPixelsPerFrame = 30;

    // The whole-pixel drag (x right, y up) that turns the depth axis of the cloud's orientation current
    // towards the (pitch, yaw) direction, at most MaxPixelsPerFrame on each axis, for a screen of
    // screenSize pixels and a sensitivity in degrees per screen side. (0, 0) once less than a pixel is left.
    static engine::Vector2 NextDrag(engine::Quaternion current, engine::Vector2 targetAngles,
                                    float sensitivity, engine::Vector2 screenSize);
};

} // namespace game
