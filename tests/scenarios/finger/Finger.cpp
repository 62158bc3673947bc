#include "tests/scenarios/finger/Finger.h"

#include "engine/rendering/Color32.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/gameplay/PictureRotate.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace testing_support {

using engine::Vector2;

namespace {

// The builder frames a picture with this many units of sky on each side of its larger side.
constexpr int CameraMargin = 5;
// A colour this far from the one expected (in 0..255 steps, summed over the channels' squares) counts as
// nothing alike.
constexpr float UnlikeDistance = 120;
constexpr int StrokeFrames = 6;
// About a person's time to take in the picture after a stroke.
constexpr int LookFrames = 12;
constexpr float FirstStrokeMm = 2;
constexpr float LargestStrokeMm = 6;

engine::Color32 PixelAt(const SDL_Surface& surface, int x, int y) {
    engine::Color32 pixel;
    const auto* row = static_cast<const unsigned char*>(surface.pixels) + y * surface.pitch;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    return pixel;
}

float Distance(engine::Color32 a, engine::Color32 b) {
    const float r = static_cast<float>(a.r) - static_cast<float>(b.r);
    const float g = static_cast<float>(a.g) - static_cast<float>(b.g);
    const float bl = static_cast<float>(a.b) - static_cast<float>(b.b);
    return std::sqrt(r * r + g * g + bl * bl);
}

} // namespace

Finger::Finger(TestEngine& run, engine::SdlBackend& backend, const game::Palette& picture, unsigned seed,
               FingerHand hand)
    : run(run), backend(backend), picture(picture), hand(hand), random(seed) {}

float Finger::Millimetres() const {
    return static_cast<float>(engine::Screen::width()) / hand.screenWidthMm;
}

bool Finger::Turning() const {
    return game::PictureRotate::Instance().RotationEnabled();
}

// Where the solved picture would stand: in the middle, its larger side plus the margin filling half the
// screen's height. The squares outside the central circle are hidden until the solve, so they and the
// empty cells are expected to show the sky, which the finger reads off the screen's edge.
float Finger::Look() {
    const engine::SurfacePtr frame = backend.RenderToSurface(1);
    if (!frame) {
        return 0;
    }
    const int width = picture.width();
    const int height = picture.height();
    const int size = std::max(width, height);
    const float unit = static_cast<float>(frame->h) / (2.0f * static_cast<float>(size + CameraMargin));
    const engine::Color32 sky = PixelAt(*frame, 1, frame->h / 2);
    float likeness = 0;
    int cells = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Vector2 place{static_cast<float>(x - width / 2), static_cast<float>(y - height / 2)};
            const std::uint8_t value = picture.twoGrid[static_cast<std::size_t>(x)].gridElements[y];
            const bool shown = value != 0 && place.magnitude() <= static_cast<float>(size / 2);
            const engine::Color32 expected = shown ? engine::Color32::FromColor(picture.palette[value]) : sky;
            const int screenX = static_cast<int>(static_cast<float>(frame->w) / 2 + place.x * unit);
            const int screenY = static_cast<int>(static_cast<float>(frame->h) / 2 - place.y * unit);
            const float distance = Distance(PixelAt(*frame, screenX, screenY), expected);
            likeness += std::max(0.0f, 1 - distance / UnlikeDistance);
            ++cells;
        }
    }
    return cells ? likeness / static_cast<float>(cells) : 0;
}

// A press near the middle, the stroke over a few frames, the lift, and a pause to look.
void Finger::Stroke(Vector2 meantMm) {
    std::normal_distribution<float> error(0, hand.sigmaMm);
    const float perMm = Millimetres();
    const Vector2 middle{static_cast<float>(engine::Screen::width()) / 2,
                         static_cast<float>(engine::Screen::height()) / 2};
    const Vector2 press = middle + Vector2{error(random), error(random)} * perMm;
    const Vector2 travel = (meantMm + Vector2{error(random), error(random)}) * perMm;
    engine::EventSystem::Press(press);
    for (int frame = 1; frame <= StrokeFrames && Turning(); ++frame) {
        engine::EventSystem::Move(press + travel * (static_cast<float>(frame) / StrokeFrames));
        run.Step();
    }
    engine::EventSystem::Release(press + travel);
    for (int frame = 0; frame < LookFrames && Turning(); ++frame) {
        run.Step();
    }
}

// A compass search by eye along the two axes of the screen: on along one while the picture gets clearer;
// when it gets worse, back the other way, and when that gets worse too, across on the other axis. Each
// disappointment shortens the stroke.
FingerOutcome Finger::Finish(float maxSeconds) {
    FingerOutcome outcome;
    const float start = engine::Time::time();
    float stroke = FirstStrokeMm;
    int axis = 0;
    float direction[2] = {1, 1};
    bool turnedBack = false;
    float seen = Look();
    while (Turning() && engine::Time::time() - start < maxSeconds) {
        Vector2 meant;
        (axis == 0 ? meant.x : meant.y) = direction[axis] * std::max(stroke, hand.smallestMoveMm);
        Stroke(meant);
        ++outcome.drags;
        const float now = Look();
        if (now > seen) {
            stroke = std::min(stroke * 1.25f, LargestStrokeMm);
        } else {
            if (turnedBack) {
                axis = 1 - axis;
            } else {
                direction[axis] = -direction[axis];
            }
            turnedBack = !turnedBack;
            stroke = std::max(stroke * 0.7f, hand.smallestMoveMm);
        }
        seen = now;
    }
    outcome.solved = !Turning();
    outcome.seconds = engine::Time::time() - start;
    return outcome;
}

} // namespace testing_support
