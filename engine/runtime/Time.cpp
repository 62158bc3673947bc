#include "engine/runtime/Time.h"

#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

namespace {

// A fresh process's clock: nothing has run, at normal speed, unpaced.
struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    int frames = 0;
    float scale = 1;
    float maximumDelta = 1.0f / 3.0f;
    int targetRate = Time::defaultTargetFrameRate;
};

Clock current;

const StaticReset reset(StaticReset::Stage::State, [] { current = Clock(); });

} // namespace

float Time::deltaTime() {
    return current.delta;
}
float Time::unscaledDeltaTime() {
    return current.unscaledDelta;
}
float Time::time() {
    return static_cast<float>(current.gameTime);
}
float Time::unscaledTime() {
    return static_cast<float>(current.realTime);
}
double Time::timeAsDouble() {
    return current.gameTime;
}
double Time::unscaledTimeAsDouble() {
    return current.realTime;
}
int Time::frameCount() {
    return current.frames;
}

float Time::timeScale() {
    return current.scale;
}
void Time::SetTimeScale(float value) {
    current.scale = value < 0 ? 0 : value;
}
float Time::maximumDeltaTime() {
    return current.maximumDelta;
}
void Time::SetMaximumDeltaTime(float value) {
    current.maximumDelta = value;
}
int Time::targetFrameRate() {
    return current.targetRate;
}
void Time::SetTargetFrameRate(int value) {
    current.targetRate = value;
}

void Time::BeginFrame(float elapsedRealSeconds) {
    current.unscaledDelta = std::max(0.0f, elapsedRealSeconds);
    current.delta = std::min(current.unscaledDelta, current.maximumDelta) * current.scale;
    current.realTime += current.unscaledDelta;
    current.gameTime += current.delta;
    ++current.frames;
}

} // namespace engine
