/*
 * Sets the camera's fog each frame from the cloud's radius and its angle to the nearest solution.
 */
#include "game/gameplay/DepthCue.h"

#include "engine/math/Mathf.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/CreatePicture.h"

namespace game {

void DepthCue::Update() {
    if (!camera) {
        return;
    }
    const float radius = CreatePicture::Instance().cloudRadius();
    const float t = fullAngle > 0
                        ? engine::Mathf::Clamp01(PictureRotate::Instance().AngleToNearestTarget() / fullAngle)
                        : 1;
    camera->fogColor = camera->backgroundColor;
    camera->fogStart = -radius;
    camera->fogEnd = radius;
    // Eases in and out: at 10 of 40 degrees t is 0.25, giving 0.15625 of strength.
    camera->fogDensity = strength * t * t * (3 - 2 * t);
}

} // namespace game
