#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Runs posted tasks once their delay has passed, by due time and, at equal due times, in posting order. What
// runs them, and on which thread, is the implementation's: DelayedTaskThread has a thread of its own,
// MainThreadDelayedTasks runs them in the main thread's frames where there are no threads (the browser).
class DelayedTasks {
public:
    virtual ~DelayedTasks() = default;

    virtual void Post(std::chrono::milliseconds delay, std::function<void()> task) = 0;
};

} // namespace engine
