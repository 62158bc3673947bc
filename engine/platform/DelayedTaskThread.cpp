/*
 * Runs tasks from a map sorted by due time on one thread, which sleeps until the earliest is due
 * or a post or the destructor wakes it.
 */
#include "engine/platform/DelayedTaskThread.h"

namespace engine {

DelayedTaskThread::DelayedTaskThread() : thread([this] { Run(); }) {}

DelayedTaskThread::~DelayedTaskThread() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void DelayedTaskThread::Post(std::chrono::milliseconds delay, std::function<void()> task) {
    {
        std::lock_guard lock(mutex);
        // A multimap places a new entry after those with an equal key, which keeps the posting order.
        tasks.emplace(Clock::now() + delay, std::move(task));
    }
    wake.notify_one();
}

void DelayedTaskThread::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (tasks.empty()) {
            // Waking proves nothing by itself, so the loop checks stopping and the earliest task
            // again.
            wake.wait(lock);
            continue;
        }
        const auto next = tasks.begin();
        if (Clock::now() < next->first) {
            wake.wait_until(lock, next->first);
            continue;
        }
        std::function<void()> task = std::move(next->second);
        tasks.erase(next);
        // Running unlocked lets a task post further tasks without deadlocking.
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace engine
