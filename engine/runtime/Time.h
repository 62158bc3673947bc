#pragma once

namespace engine {

// Frame time, advanced once per frame by the engine. Game time is real time × timeScale, each frame's
// share capped at maximumDeltaTime; unscaled time runs beside it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static int frameCount();

    static float timeScale();
    static void SetTimeScale(float value);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    // Frames per second the loop paces itself to; 0 or below means as fast as the backend presents, as a
    // fresh process does.
    static constexpr int defaultTargetFrameRate = 0;
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);

private:
    friend class Engine;
    static void BeginFrame(float elapsedRealSeconds);
};

} // namespace engine
