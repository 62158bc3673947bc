#pragma once

#include "engine/platform/DelayedTasks.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// One thread of its own that runs posted tasks once their delay has passed, by due time and, at equal due
// times, in posting order. Destruction stops the thread and joins it; tasks not yet run are dropped. Post
// may be called from any thread, the destructor only from outside the tasks.
class DelayedTaskThread : public DelayedTasks {
public:
    DelayedTaskThread();
    ~DelayedTaskThread() override;
    DelayedTaskThread(const DelayedTaskThread&) = delete;
    DelayedTaskThread& operator=(const DelayedTaskThread&) = delete;

    void Post(std::chrono::milliseconds delay, std::function<void()> task) override;

private:
    using Clock = std::chrono::steady_clock;

    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::multimap<Clock::time_point, std::function<void()>> tasks;
    bool stopping = false;
    // Last, so that it starts after the members it uses exist.
    std::thread thread;
};

} // namespace engine
