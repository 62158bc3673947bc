#include "engine/runtime/MainThread.h"

namespace engine {

std::mutex& MainThread::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& MainThread::Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

void MainThread::Post(std::function<void()> task) {
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(task));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(Mutex());
        tasks.swap(Queue());
    }
    for (auto& task : tasks) {
        task();
    }
}

void MainThread::Clear() {
    std::lock_guard lock(Mutex());
    Queue().clear();
}

} // namespace engine
