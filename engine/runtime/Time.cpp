#include "engine/runtime/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    delta = 0;
    unscaledDelta = 0;
    gameTime = 0;
    realTime = 0;
    frames = 0;
    scale = 1;
    targetRate = 0;
}

void Time::BeginFrame(float elapsedRealSeconds) {
    unscaledDelta = std::max(0.0f, elapsedRealSeconds);
    delta = std::min(unscaledDelta, maximumDelta) * scale;
    realTime += unscaledDelta;
    gameTime += delta;
    ++frames;
}

} // namespace engine
