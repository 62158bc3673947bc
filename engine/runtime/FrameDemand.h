#pragma once

#include <functional>
#include <optional>

namespace engine {

// What the frames after this one are needed for. A screen on which nothing changes draws nothing, and the
// loop sleeps until an event arrives or the earliest time something is due: whatever moves or waits tells
// it here during a frame (the engine itself reports its routines' waits, posted tasks, held keys and
// pressed pointers, a scene load and pending screen captures; the backend reports a drawn frame that
// changed). Main thread only, except Wake.
class FrameDemand {
public:
    // Something moves or waits on every frame: a fade, a scroll gliding, a routine waiting for the next
    // frame.
    static void NextFrame();
    // Something is due at this unscaled time (Time::unscaledTimeAsDouble).
    static void At(double unscaledTime);
    // Something is due once this many seconds of game time have passed; nothing is due while time stands
    // still (a time scale of 0).
    static void AfterGameSeconds(double seconds);

    // From any thread: a sleeping loop wakes for a frame (MainThread::Post calls it). The backend that
    // sleeps installs how; without one it does nothing.
    static void Wake();
    static void SetWakeHook(std::function<void()> hook);

    // The loop's questions about the frame just stepped.
    static bool nextFrameNeeded();
    // The earliest due time, if any.
    static std::optional<double> nextDue();
    // The engine calls it as each frame begins.
    static void BeginFrame();
};

} // namespace engine
