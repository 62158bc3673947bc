#include "engine/loop/Engine.h"

#include "engine/loop/RunServices.h"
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
    RunServices::ResetStaticServices();
}

Engine::~Engine() {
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
    MainThread::RunPending();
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
}

} // namespace engine
