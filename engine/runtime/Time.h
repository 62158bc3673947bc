#pragma once

namespace engine {

class StaticReset;

// Frame time, advanced once per frame by the engine. Game time is real time × timeScale, each frame's
// share capped at maximumDeltaTime; unscaled time runs beside it.
class Time {
public:
    static float deltaTime() { return current.delta; }
    static float unscaledDeltaTime() { return current.unscaledDelta; }
    static float time() { return static_cast<float>(current.gameTime); }
    static float unscaledTime() { return static_cast<float>(current.realTime); }
    static double timeAsDouble() { return current.gameTime; }
    static double unscaledTimeAsDouble() { return current.realTime; }
    static int frameCount() { return current.frames; }
    // Game seconds since the previous frame began: deltaTime, but for the first frame after the loop slept
    // on a still screen, when it is the whole sleep. Timers count it, so they end on time across a sleep;
    // movements step by deltaTime, which stays a normal frame's, so they do not jump.
    static float sinceLastFrame() { return current.sinceLast; }

    static float timeScale() { return current.scale; }
    static void SetTimeScale(float value);
    static float maximumDeltaTime() { return maximumDelta; }
    // Frames per second the loop paces itself to; 0 or below means as fast as the backend presents, as a
    // fresh process does.
    static constexpr int defaultTargetFrameRate = 0;
    static int targetFrameRate() { return current.targetRate; }
    static void SetTargetFrameRate(int value);

private:
    friend class Engine;
    static void BeginFrame(float elapsedRealSeconds);
    // After a sleep: the clocks advance by the whole time slept, the frame's deltas by frameSeconds.
    static void BeginFrameAfterSleep(float elapsedRealSeconds, float frameSeconds);

    // A fresh process's clock: nothing has run, at normal speed, unpaced. Read inline, since routines read
    // it for every wait in every frame; changed only in Time.cpp, beside its reset.
    struct Clock {
        float delta = 0;
        float unscaledDelta = 0;
        double gameTime = 0;
        double realTime = 0;
        int frames = 0;
        float sinceLast = 0;
        float scale = 1;
        int targetRate = defaultTargetFrameRate;
    };
    static constexpr float maximumDelta = 1.0f / 3.0f;
    static Clock current;
    static const StaticReset reset;
};

inline Time::Clock Time::current;

} // namespace engine
