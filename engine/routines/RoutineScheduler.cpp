/*
 * Drives routines as a list of shared states, each holding a coroutine, its status and what it
 * waits for. Start appends a state and runs it to its first wait, BeginWait notes that wait, the
 * two resume passes pick states whose wait is over, and Finish wakes those waiting on an ended
 * routine. Stopping only marks a state; CollectEnded destroys the frame afterwards, so a routine
 * can be stopped while it executes.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Destroys frames at once without looking at executing, so it must not be called from inside a
// routine: a coroutine may be destroyed only while it is suspended.
void RoutineScheduler::Clear() {
    for (const auto& state : routines) {
        state->status = RoutineStatus::Stopped;
        state->coroutine.destroy();
        state->coroutine = {};
        state->waiters.clear();
    }
    routines.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->coroutine = routine.Release();
    state->scheduler = this;
    state->owner = owner;
    // An empty Routine, default-made or moved from, gives a handle that is already finished and
    // does not enter the list.
    if (!state->coroutine) {
        state->status = RoutineStatus::Finished;
        return RoutineHandle(state);
    }
    // Awaitables find the state through the promise, so this must be set before the first resume.
    state->coroutine.promise().state = state.get();
    routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopOwnedBy(const Behaviour* owner) {
    for (const auto& state : routines) {
        if (state->owner == owner && state->status == RoutineStatus::Running) {
            state->status = RoutineStatus::Stopped;
        }
    }
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
    // A wait begun in frame 7 is first looked at in frame 8. Returning here also keeps a condition
    // from being called in the frame that began it.
    if (state.status != RoutineStatus::Running || state.executing || state.waitFrame >= Time::frameCount()) {
        return false;
    }
    switch (state.wait) {
    case RoutineWait::NextFrame:
        return true;
    case RoutineWait::GameSeconds:
        return Time::timeAsDouble() >= state.waitUntil;
    case RoutineWait::RealSeconds:
        return Time::unscaledTimeAsDouble() >= state.waitUntil;
    case RoutineWait::Condition:
        return state.condition();
    default:
        return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    // Routines started during this pass are appended and, having begun their waits this frame, skipped.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // The copy keeps the state alive and the index stays valid when the resumed routine starts
        // others and the vector grows.
        std::shared_ptr<RoutineState> state = routines[i];
        if (Ready(*state)) {
            Resume(*state);
        }
    }
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    for (std::size_t i = 0; i < routines.size(); ++i) {
        std::shared_ptr<RoutineState> state = routines[i];
        // waitFrame is not tested, so a wait begun earlier in this frame ends in it. A routine
        // that waits for the end of the frame again has been passed by the index and resumes in
        // the next pass.
        if (state->status == RoutineStatus::Running && !state->executing &&
            state->wait == RoutineWait::EndOfFrame) {
            Resume(*state);
        }
    }
}

void RoutineScheduler::CollectEnded() {
    auto ended = [](const std::shared_ptr<RoutineState>& state) {
        if (state->status == RoutineStatus::Running || state->executing) {
            return false;
        }
        state->coroutine.destroy();
        // Handles may still share the state, so it lets go of the destroyed frame and of its
        // owner.
        state->coroutine = {};
        state->owner = nullptr;
        state->waiters.clear();
        return true;
    };
    routines.erase(std::remove_if(routines.begin(), routines.end(), ended), routines.end());
}

void RoutineScheduler::BeginWait(Routine::Handle waiter, RoutineWait wait, double waitUntil,
                                 std::function<bool()> condition) {
    RoutineState& state = *waiter.promise().state;
    state.wait = wait;
    state.waitFrame = Time::frameCount();
    state.waitUntil = waitUntil;
    state.condition = std::move(condition);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.status != RoutineStatus::Running) {
        return;
    }
    // Set before the waiters run, so that one awaiting this routine again goes straight on.
    state.status = RoutineStatus::Finished;
    state.wait = RoutineWait::None;
    std::vector<std::shared_ptr<RoutineState>> waiters = std::move(state.waiters);
    for (const auto& waiter : waiters) {
        // A waiter may have been stopped since it was listed.
        if (waiter->status == RoutineStatus::Running && waiter->wait == RoutineWait::OtherRoutine) {
            Resume(*waiter);
        }
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    // Cleared before resuming, because the body's next wait writes these fields during resume().
    state.wait = RoutineWait::None;
    state.condition = {};
    state.executing = true;
    state.coroutine.resume();
    state.executing = false;
}

void RoutineScheduler::ReportDemand() const {
    for (const auto& state : routines) {
        if (state->status != RoutineStatus::Running) {
            continue;
        }
        switch (state->wait) {
        case RoutineWait::NextFrame:
        case RoutineWait::Condition:
        case RoutineWait::EndOfFrame:
            FrameDemand::NextFrame();
            break;
        case RoutineWait::GameSeconds:
            FrameDemand::AfterGameSeconds(state->waitUntil - Time::timeAsDouble());
            break;
        case RoutineWait::RealSeconds:
            FrameDemand::At(state->waitUntil);
            break;
        // A routine waiting on another needs no frame of its own; the other reports its wait
        // itself.
        case RoutineWait::None:
        case RoutineWait::OtherRoutine:
            break;
        }
    }
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(), [](const auto& state) {
        return state->status == RoutineStatus::Running;
    }));
}

} // namespace engine
