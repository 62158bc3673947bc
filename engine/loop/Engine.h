#pragma once

#include "engine/objects/World.h"

namespace engine {

class FrameStages;
class Scene;

// One run of the engine and its frame loop. Exactly one engine exists at a time; creating one starts a
// fresh run: every static service is reset (RunServices::ResetStaticServices), and time and the world of
// objects, routines and scenes start from zero. A run's RunServices is set up after its engine. A frame, as
// Step runs it:
//   1. time advances               2. tasks posted from other threads run
//   3. pointer events are delivered 4. pending Start hooks run
//   5. Update, in creation order    6. routines waiting for a frame, seconds or a condition resume
//   7. scene loading advances       8. the frame is drawn
//   9. end-of-frame routines resume and screen captures are written
//  10. objects destroyed this frame are removed
// and then tells FrameDemand what the next frames are needed for.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    void Step(float elapsedRealSeconds);
    // The first frame after the loop slept on a still screen: the clocks take the whole sleep, the frame's
    // deltas one frame of frameSeconds (Time::BeginFrameAfterSleep).
    void StepAfterSleep(float elapsedRealSeconds, float frameSeconds);
    void SetFrameStages(FrameStages* stages);

    void SendApplicationPause(bool paused) { objects.lifecycle().SendApplicationPause(paused); }
    void SendApplicationQuit() { objects.lifecycle().SendApplicationQuit(); }

    World& world() { return objects; }
    Scene& activeScene() { return objects.activeScene(); }
    RoutineScheduler& routines() { return objects.routines(); }

private:
    void RunFrame();
    void ReportDemand();

    World objects;
    FrameStages* frameStages = nullptr;
};

} // namespace engine
