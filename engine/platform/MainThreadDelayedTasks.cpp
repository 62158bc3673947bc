/*
 * Keeps tasks sorted by due time and polls them through MainThread::Post, with a run that reposts
 * itself for as long as tasks remain.
 */
#include "engine/platform/MainThreadDelayedTasks.h"

#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"

#include <vector>

namespace engine {

void MainThreadDelayedTasks::Post(std::chrono::milliseconds delay, std::function<void()> task) {
    // A delay of 250 ms posted at 10.0 s falls due at 10.25 s.
    const double due = Time::unscaledTimeAsDouble() + std::chrono::duration<double>(delay).count();
    tasks.emplace(due, std::move(task));
    PostRun();
}

// One run a frame at most, however many tasks wait.
void MainThreadDelayedTasks::PostRun() {
    if (runPosted) {
        return;
    }
    runPosted = true;
    MainThread::Post([weakSelf = weak_from_this()] {
        if (const std::shared_ptr<MainThreadDelayedTasks> self = weakSelf.lock()) {
            self->RunDue();
        }
    });
}

void MainThreadDelayedTasks::RunDue() {
    runPosted = false;
    std::vector<std::function<void()>> due;
    // upper_bound takes in tasks due exactly now. They leave the map before the first one runs, so
    // a task may call Post without disturbing this loop.
    const auto end = tasks.upper_bound(Time::unscaledTimeAsDouble());
    for (auto task = tasks.begin(); task != end; ++task) {
        due.push_back(std::move(task->second));
    }
    tasks.erase(tasks.begin(), end);
    if (!tasks.empty()) {
        PostRun();
    }
    for (std::function<void()>& task : due) {
        task();
    }
}

} // namespace engine
