#include "game/gameplay/DragPlanner.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float RadiansToDegrees = 57.29578f;

// Brings an angle in degrees into [-180, 180).
float Wrapped(float degrees) {
    return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
}

// Turns the direction about the world x axis (a positive pitch turns forward into down).
Vector3 Pitched(Vector3 direction, float degrees) {
    return Quaternion::Euler(degrees, 0, 0) * direction;
}

} // namespace

// A player's way round: vertical drags until the depth axis stands at the target direction's height (a
// turn about the world x axis), then horizontal drags that swing it round to the target (a turn about the
// world y axis, which keeps the height). When the height cannot be reached, because the axis lies too far
// to the side, a horizontal drag first brings it round towards the viewer.
Vector2 DragPlanner::NextDrag(Quaternion current, Vector2 targetAngles, float sensitivity,
                              Vector2 screenSize) {
    const Vector3 forward = current * Vector3::forward();
    const Vector3 goal = Quaternion::Euler(targetAngles.x, targetAngles.y, 0) * Vector3::forward();
    // A drag turns the cloud by DeltaY * sensitivity about x and by -DeltaX * sensitivity about y.
    auto pitchDrag = [&](float degrees) {
        return Vector2{0, std::trunc(Mathf::Clamp(degrees / sensitivity * screenSize.y, -MaxPixelsPerFrame,
                                                  MaxPixelsPerFrame))};
    };
    auto yawDrag = [&](float degrees) {
        return Vector2{std::trunc(Mathf::Clamp(-degrees / sensitivity * screenSize.x, -MaxPixelsPerFrame,
                                               MaxPixelsPerFrame)),
                       0};
    };

    const float reach = std::sqrt(forward.y * forward.y + forward.z * forward.z);
    if (reach < 1e-4f || Mathf::Abs(goal.y) > reach) {
        return yawDrag(-std::atan2(forward.x, forward.z) * RadiansToDegrees);
    }
    // A pitch p gives the axis the height reach * cos(p + phase), with phase = atan2(z, y).
    const float phase = std::atan2(forward.z, forward.y) * RadiansToDegrees;
    const float spread = std::acos(Mathf::Clamp(goal.y / reach, -1.0f, 1.0f)) * RadiansToDegrees;
    const float upper = Wrapped(spread - phase);
    const float lower = Wrapped(-spread - phase);
    const float pitch = Mathf::Abs(upper) < Mathf::Abs(lower) ? upper : lower;
    if (const Vector2 drag = pitchDrag(pitch); drag.y != 0) {
        return drag;
    }
    const Vector3 level = Pitched(forward, pitch);
    const float yaw = Wrapped((std::atan2(goal.x, goal.z) - std::atan2(level.x, level.z)) * RadiansToDegrees);
    return yawDrag(yaw);
}

} // namespace game
