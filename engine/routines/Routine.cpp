/*
 * Ties coroutines to the scheduler that drives them. An awaitable's await_suspend records in the
 * waiting routine's state what it waits for and leaves the resuming to the scheduler, while the
 * end of a body passes through the final awaiter to RoutineScheduler::Finish. The state is reached
 * through the promise, so a routine must have been started before it awaits.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

#include <exception>
#include <utility>

namespace engine {

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> handle) noexcept {
    if (handle.promise().state) {
        RoutineScheduler::Finish(*handle.promise().state);
    }
}

// A failure is logged and goes no further: the coroutine then reaches its final suspension, so the
// routine counts as finished and its waiters resume.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine failed: ") + error.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::Release() {
    return std::exchange(handle, {});
}

bool Routine::await_suspend(Handle waiter) {
    const RoutineState& state = *waiter.promise().state;
    // Start runs the child up to its first wait. If the child ends in that stretch, the handle's
    // await_suspend returns false and the waiter carries on without suspending.
    RoutineHandle child = state.scheduler->Start(state.owner, std::move(*this));
    return child.await_suspend(waiter);
}

bool RoutineHandle::isRunning() const {
    return state && state->status == RoutineStatus::Running;
}

bool RoutineHandle::isFinished() const {
    return state && state->status == RoutineStatus::Finished;
}

void RoutineHandle::Stop() {
    if (isRunning()) {
        // Just the status changes; CollectEnded destroys the frame later, so a routine may stop
        // itself and then runs on to its next suspension.
        state->status = RoutineStatus::Stopped;
    }
}

bool RoutineHandle::await_suspend(Routine::Handle waiter) {
    if (!isRunning()) {
        return false;
    }
    RoutineScheduler::BeginWait(waiter, RoutineWait::OtherRoutine);
    state->waiters.push_back(waiter.promise().state->shared_from_this());
    return true;
}

void NextFrame::await_suspend(Routine::Handle waiter) const {
    RoutineScheduler::BeginWait(waiter, RoutineWait::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle waiter) const {
    // The deadline is absolute: 2 seconds begun at game time 10 end at 12.
    RoutineScheduler::BeginWait(waiter, RoutineWait::GameSeconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle waiter) const {
    RoutineScheduler::BeginWait(waiter, RoutineWait::RealSeconds, Time::unscaledTimeAsDouble() + seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle waiter) const {
    RoutineScheduler::BeginWait(waiter, RoutineWait::EndOfFrame);
}

void BeginConditionWait(Routine::Handle waiter, std::function<bool()> condition) {
    RoutineScheduler::BeginWait(waiter, RoutineWait::Condition, 0, std::move(condition));
}

} // namespace engine
