#pragma once

#include "engine/platform/DelayedTasks.h"

#include <map>
#include <memory>

namespace engine {

// Delayed tasks without a thread: they run on the main thread among the tasks of MainThread::Post, in the
// first frame whose unscaled time (Time::unscaledTimeAsDouble) has reached their due time. A task posted
// while others run waits for a later frame. Tasks still waiting when the object is destroyed are dropped.
// Create it with std::make_shared; main thread only.
class MainThreadDelayedTasks : public DelayedTasks,
                               public std::enable_shared_from_this<MainThreadDelayedTasks> {
public:
    void Post(std::chrono::milliseconds delay, std::function<void()> task) override;

private:
    void PostRun();
    void RunDue();

    // Unscaled seconds at which each task is due; a multimap keeps the posting order of equal times.
    std::multimap<double, std::function<void()>> tasks;
    bool runPosted = false;
};

} // namespace engine
