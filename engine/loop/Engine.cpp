/*
 * Runs the frame loop and keeps the one current engine that Current returns. Step and
 * StepAfterSleep differ only in how they advance Time; both then go through RunFrame, which passes
 * control between the static services, the world and the optional frame stages in a fixed order.
 */
#include "engine/loop/Engine.h"

#include "engine/loop/RunServices.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/FrameStages.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"

#include <cassert>

namespace engine {

namespace {
Engine* current = nullptr;
} // namespace

Engine::Engine() {
    assert(!current && "only one engine at a time");
    current = this;
    // The world member is already constructed when this reset runs, since members are built before
    // the constructor body.
    RunServices::ResetStaticServices();
}

Engine::~Engine() {
    // Pending tasks are cleared while the world still exists; it is destroyed after this body,
    // when Current() would already assert.
    MainThread::Clear();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine");
    return *current;
}

void Engine::SetFrameStages(FrameStages* stages) {
    frameStages = stages;
}

void Engine::Step(float elapsedRealSeconds) {
    Time::BeginFrame(elapsedRealSeconds);
    RunFrame();
}

void Engine::StepAfterSleep(float elapsedRealSeconds, float frameSeconds) {
    Time::BeginFrameAfterSleep(elapsedRealSeconds, frameSeconds);
    RunFrame();
}

void Engine::RunFrame() {
    FrameDemand::BeginFrame();
    MainThread::RunPending();
    // With no stages set, a frame still updates the world but skips these three calls.
    if (frameStages) {
        frameStages->DispatchInput();
    }
    EventSystem::DispatchPending();
    objects.lifecycle().RunPendingStarts();
    objects.lifecycle().RunUpdates();
    objects.routines().ResumeFrameWaits();
    objects.AdvanceSceneLoad();
    if (frameStages) {
        frameStages->Draw();
    }
    objects.routines().ResumeEndOfFrameWaits();
    if (frameStages) {
        frameStages->EndOfFrame();
    }
    objects.RemoveDestroyed();
    Input::EndFrame();
    // Comes last so that work left over or created during this frame is counted.
    ReportDemand();
}

// What the engine itself knows will need a frame: work waiting on the main thread, a finger or key held
// down, a scene still loading, behaviours waiting for their Start, captures to write, and the routines.
void Engine::ReportDemand() {
    if (MainThread::HasPending() || Input::AnyKeyHeld() || EventSystem::AnyPointerPressed() ||
        objects.sceneLoadPending() || objects.lifecycle().startsPending() ||
        !ScreenCapture::pending().empty()) {
        FrameDemand::NextFrame();
    }
    objects.routines().ReportDemand();
}

} // namespace engine
