#pragma once

#include "engine/math/Vector2.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

// Plays a level's drags like a player: every frame it reads the cloud's orientation, works out the drag
// that turns the cloud's depth axis towards the target direction (game::DragPlanner) and feeds it as one
// pointer move through the event system to the InputPanel, until PictureRotate stops taking input (the
// picture is solved).
class DragDriver {
public:
    explicit DragDriver(TestEngine& run);

    // Call once rotation is enabled. Drags one move per frame until rotation is disabled or maxFrames have
    // passed, and returns whether rotation was disabled. The finger's lift at the end is queued, to be
    // delivered in the next frame the test steps.
    bool DragTo(engine::Vector2 targetAngles, int maxFrames = 10000);
    int framesStepped() const { return frames; }

private:
    TestEngine& run;
    engine::Vector2 pointer;
    bool pressed = false;
    int frames = 0;
};

} // namespace testing_support
