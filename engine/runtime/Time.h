#pragma once

namespace engine {

// Frame time, advanced once per frame by the engine. Game time is real time × timeScale, each frame's
// share capped at maximumDeltaTime; unscaled time runs beside it.
class Time {
public:
    static float deltaTime() { return delta; }
    static float unscaledDeltaTime() { return unscaledDelta; }
    static float time() { return static_cast<float>(gameTime); }
    static float unscaledTime() { return static_cast<float>(realTime); }
    static double timeAsDouble() { return gameTime; }
    static double unscaledTimeAsDouble() { return realTime; }
    static int frameCount() { return frames; }

    static float timeScale() { return scale; }
    static void SetTimeScale(float value) { scale = value < 0 ? 0 : value; }
    static float maximumDeltaTime() { return maximumDelta; }
    // Frames per second the loop paces itself to; 0 or below means as fast as the backend presents.
    static int targetFrameRate() { return targetRate; }
    static void SetTargetFrameRate(int value) { targetRate = value; }

private:
    friend class Engine;
    friend class RunServices;
    static void Reset();
    static void BeginFrame(float elapsedRealSeconds);

    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline double gameTime = 0;
    static inline double realTime = 0;
    static inline int frames = 0;
    static inline float scale = 1;
    static constexpr float maximumDelta = 1.0f / 3.0f;
    static inline int targetRate = 0;
};

} // namespace engine
