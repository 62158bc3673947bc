#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/rendering/Camera.h"

namespace game {

// Gives the scattered cloud depth through the camera's fog: the pieces behind the middle of the cloud take
// on the sky's colour, the farthest by `strength`, so a still frame reads as a cloud in space rather than
// flat confetti. The cue fades as the cloud turns towards a solution and is gone at it, so a solved picture
// shows its exact palette colours.
class DepthCue : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    // The fog colour's share in the farthest pieces while the cloud is far from a solution.
    float strength = 0.6f;
    // Degrees from the nearest solution at which the cue is at full strength; it eases to none at 0.
    float fullAngle = 40;

protected:
    void Update() override;
};

} // namespace game
