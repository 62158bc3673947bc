#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

// Plays a level's drags like a player: every frame it reads the cloud's orientation, works out the drag
// that turns the cloud's depth axis towards the target direction and feeds it as one pointer move through
// the event system to the InputPanel, until PictureRotate stops taking input (the picture is solved).
class DragDriver {
public:
    // Largest movement of one frame, in pixels on each axis.
    static constexpr float MaxPixelsPerFrame = 30;

    explicit DragDriver(TestEngine& run);

    // Call once rotation is enabled. Drags one move per frame until rotation is disabled or maxFrames have
    // passed, and returns whether rotation was disabled. The finger's lift at the end is queued, to be
    // delivered in the next frame the test steps.
    bool DragTo(engine::Vector2 targetAngles, int maxFrames = 10000);
    int framesStepped() const { return frames; }

    // The whole-pixel drag that turns the depth axis of current towards the (pitch, yaw) direction, at
    // most MaxPixelsPerFrame on each axis, for the given sensitivity in degrees per screen side.
    static engine::Vector2 DragTowards(engine::Quaternion current, engine::Vector2 targetAngles,
                                       float sensitivity);

private:
    TestEngine& run;
    engine::Vector2 pointer;
    bool pressed = false;
    int frames = 0;
};

} // namespace testing_support
