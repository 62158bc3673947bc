#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads (service callbacks) to the main thread, where it runs early in the next
// frame, in the order posted.
class MainThread {
public:
    static void Post(std::function<void()> task);
    // Runs the tasks posted so far; tasks posted while they run wait for the next frame.
    static void RunPending();
    static void Clear();
    static bool HasPending();

private:
    static std::mutex& Mutex();
    static std::vector<std::function<void()>>& Queue();
};

} // namespace engine
