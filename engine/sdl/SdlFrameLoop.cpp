#include "engine/sdl/SdlFrameLoop.h"

#include "engine/loop/Engine.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr int NominalFrameRate = 60;

class FrameStagesAttached {
public:
    FrameStagesAttached(Engine& engine, FrameStages& stages) : engine(engine) {
        engine.SetFrameStages(&stages);
    }
    ~FrameStagesAttached() { engine.SetFrameStages(nullptr); }
    FrameStagesAttached(const FrameStagesAttached&) = delete;
    FrameStagesAttached& operator=(const FrameStagesAttached&) = delete;

private:
    Engine& engine;
};

// Sleeps until the frame's deadline, one frame after the previous deadline; a frame that began more than
// a frame late starts the count afresh instead of rushing to catch up.
class FramePacer {
public:
    void Wait(Uint64 frameStart) {
        const int rate = Time::targetFrameRate();
        if (rate <= 0) {
            deadline = 0;
            return;
        }
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 frame = frequency / static_cast<Uint64>(rate);
        const bool fresh = deadline == 0 || frameStart > deadline + frame;
        deadline = fresh ? frameStart + frame : deadline + frame;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < deadline) {
            SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / frequency));
        }
    }

private:
    Uint64 deadline = 0;
};

float NominalFrameSeconds() {
    const int rate = Time::targetFrameRate();
    return 1.0f / static_cast<float>(rate > 0 ? rate : NominalFrameRate);
}

// After a frame that asked for no next one: waits for an event, or until the earliest thing due, and says
// whether it slept. frameStart is when the frame began, on the performance counter.
bool SleepWhileStill(Uint64 frameStart) {
    if (FrameDemand::nextFrameNeeded()) {
        return false;
    }
    const std::optional<double> due = FrameDemand::nextDue();
    if (!due) {
        SDL_WaitEvent(nullptr);
        return true;
    }
    const double sinceStart = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                              static_cast<double>(SDL_GetPerformanceFrequency());
    const double wait = *due - (Time::unscaledTimeAsDouble() + sinceStart);
    if (wait <= 0) {
        return false;
    }
    // Rounded up, and a millisecond more, which SDL's tick may take off, so that the frame after it finds
    // the time due reached instead of sleeping again for what is left.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)) + 1);
    return true;
}

} // namespace

LoopEnd RunFrameLoop(Engine& engine, SdlBackend& backend, int maxFrames) {
    FrameStagesAttached attached(engine, backend);
    FramePacer pacer;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previousStart = 0;
    bool slept = false;
    for (int frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const float elapsed =
            frame == 0 ? NominalFrameSeconds() : static_cast<float>((start - previousStart) / frequency);
        previousStart = start;
        if (slept) {
            engine.StepAfterSleep(elapsed, NominalFrameSeconds());
        } else {
            engine.Step(elapsed);
        }
        if (Application::quitRequested()) {
            engine.SendApplicationQuit();
            return LoopEnd::Quit;
        }
        pacer.Wait(start);
        slept = maxFrames <= 0 && SleepWhileStill(start);
    }
    return LoopEnd::FrameLimit;
}

} // namespace engine
