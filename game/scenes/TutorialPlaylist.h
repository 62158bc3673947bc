#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"

namespace game {

// Plays the tutorial database's pictures one after another until the scene ends: once the pixel pool is
// full it builds a picture for play, waits for Finished, leaves the solved picture in view for
// solvedPictureSeconds of game time, tears it down and builds the next. After the last picture it starts
// again from the first, so the game always has a picture to turn. A stand-in for the screens' flow.
class TutorialPlaylist : public engine::Behaviour {
public:
    // The builder's pool; the first build waits until it holds a full pool of pixels.
    engine::Ref<engine::Transform> poolRoot;
    float solvedPictureSeconds = 1.5f;

    // The picture being played (or last played), -1 before the first build.
    int currentIndex() const { return pictureIndex; }

protected:
    void Start() override;

private:
    engine::Routine Play();

    int pictureIndex = -1;
    bool finished = false;
};

} // namespace game
