#include "engine/runtime/MainThread.h"

#include "engine/core/StaticReset.h"
#include "engine/runtime/FrameDemand.h"

namespace engine {

std::mutex& MainThread::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& MainThread::Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

namespace {

// After the clients, which may still post on their way out.
const StaticReset reset(StaticReset::Stage::State, [] { MainThread::Clear(); });

} // namespace

// A loop asleep on a still screen wakes to run it.
void MainThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(Mutex());
        Queue().push_back(std::move(task));
    }
    FrameDemand::Wake();
}

bool MainThread::HasPending() {
    std::lock_guard lock(Mutex());
    return !Queue().empty();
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
