#pragma once

#include "engine/math/Vector2.h"
#include "engine/sdl/SdlBackend.h"
#include "game/picture/Palette.h"
#include "tests/support/TestEngine.h"

#include <random>

namespace testing_support {

// How a finger moves on a phone whose screen is screenWidthMm across: every drag lands off what was meant
// by a normal error of sigmaMm on each axis, presses too, and no drag is meant shorter than smallestMoveMm.
struct FingerHand {
    float screenWidthMm = 70;
    float sigmaMm = 0.6f;
    float smallestMoveMm = 0.3f;
};

struct FingerOutcome {
    bool solved = false;
    // Game time from the finger's first look to the solve, or to giving up.
    float seconds = 0;
    int drags = 0;
};

// A player finishing a level by eye, once the picture is forming. It sees only the rendered frame: after
// every drag it looks, and judges how much of the picture it recognises by comparing the frame, where a
// solved picture would stand in the middle of the screen, with the picture's own colours (the squares
// hidden at the corners left out, as the cloud hides them). It then steers as a person does: on along a
// direction while the picture gets clearer, back and across when it gets worse, with ever smaller strokes
// as it closes in. The drags go through the event system to the drag surface, a stroke over a few frames
// with a pause to look after it.
class Finger {
public:
    Finger(TestEngine& run, engine::SdlBackend& backend, const game::Palette& picture, unsigned seed,
           FingerHand hand = {});

    // Drags until the cloud stops turning (solved) or maxSeconds of game time have passed.
    FingerOutcome Finish(float maxSeconds);
    // How much of the picture the frame on screen shows, from 0 to 1.
    float Look();

private:
    void Stroke(engine::Vector2 meantMm);
    float Millimetres() const;
    bool Turning() const;

    TestEngine& run;
    engine::SdlBackend& backend;
    const game::Palette& picture;
    FingerHand hand;
    std::mt19937 random;
};

} // namespace testing_support
