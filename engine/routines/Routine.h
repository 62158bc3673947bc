#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;
struct RoutineState;

// A routine is a C++20 coroutine driven by the engine's frame loop. Written as
//     Routine Fade() { while (alpha < 1) { alpha += Time::deltaTime(); co_await NextFrame{}; } }
// and started with Behaviour::StartRoutine, which runs the body at once up to its first wait. A Routine
// that is never started does nothing and frees its frame when dropped.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Waiting on an unstarted routine starts it on the waiting routine's behaviour and resumes the waiter
    // when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle waiter);
    void await_resume() const noexcept {}

private:
    friend class Behaviour;
    friend class RoutineScheduler;
    explicit Routine(Handle coroutine) : handle(coroutine) {}
    Handle Release();
    Handle handle;
};

// A started routine. Copies share it; it stays valid after the routine has ended or its owner is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    bool isFinished() const;
    // Stops the routine before its end; a routine waiting on it keeps waiting.
    void Stop();

    // Waiting on a handle resumes the waiter when the routine ends; at once if it already has.
    bool await_ready() const noexcept { return !isRunning(); }
    bool await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}

private:
    friend class Behaviour;
    friend class RoutineScheduler;
    friend class Routine;
    explicit RoutineHandle(std::shared_ptr<RoutineState> routineState) : state(std::move(routineState)) {}
    std::shared_ptr<RoutineState> state;
};

// Resumes in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of game time have passed; stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

// Resumes after the frame has been drawn, in the same frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

// Starts a condition wait; WaitUntil below is the way to write one.
void BeginConditionWait(Routine::Handle waiter, std::function<bool()> condition);

// Resumes in the first routine step, from the next frame on, in which the condition holds:
//     co_await WaitUntil{[this] { return loaded; }};
// The condition must be trivially destructible (capture by reference or plain values): GCC 12 destroys a
// temporary of a co_await expression twice, which is harmless only for such types. The wait keeps its own
// copy of the condition once it has begun.
template <class Condition> class WaitUntil {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference or plain values: a co_await temporary may be destroyed twice");

public:
    explicit WaitUntil(Condition waitCondition) : condition(waitCondition) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const { BeginConditionWait(waiter, condition); }
    void await_resume() const noexcept {}

private:
    Condition condition;
};

} // namespace engine
