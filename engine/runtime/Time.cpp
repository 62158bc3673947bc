/*
 * Moves the frame clock forward: one of two begin calls turns elapsed real seconds into the deltas
 * and running totals that the inline getters read.
 */
#include "engine/runtime/Time.h"

#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

const StaticReset Time::reset(StaticReset::Stage::State, [] { current = Clock(); });

void Time::SetTimeScale(float value) {
    current.scale = value < 0 ? 0 : value;
}

void Time::SetTargetFrameRate(int value) {
    current.targetRate = value;
}

void Time::BeginFrame(float elapsedRealSeconds) {
    current.unscaledDelta = std::max(0.0f, elapsedRealSeconds);
    current.delta = std::min(current.unscaledDelta, maximumDelta) * current.scale;
    current.realTime += current.unscaledDelta;
    current.gameTime += current.delta;
    current.sinceLast = current.delta;
    ++current.frames;
}

// After a 10 s sleep with frameSeconds 0.02 at scale 1, delta is 0.02, while both clocks and
// sinceLast move by the full 10. Negative inputs count as zero.
void Time::BeginFrameAfterSleep(float elapsedRealSeconds, float frameSeconds) {
    const float elapsed = std::max(0.0f, elapsedRealSeconds);
    current.unscaledDelta = std::min(elapsed, std::max(0.0f, frameSeconds));
    current.delta = std::min(current.unscaledDelta, maximumDelta) * current.scale;
    current.realTime += elapsed;
    current.sinceLast = elapsed * current.scale;
    current.gameTime += current.sinceLast;
    ++current.frames;
}

} // namespace engine
