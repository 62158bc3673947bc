#pragma once

#include "engine/objects/Behaviour.h"

#include <csignal>
#include <thread>

namespace app {

// SIGTERM, SIGINT and SIGHUP end the game as closing its window does. While a StopSignals lives, each of
// them only records its number (all a signal handler may safely do); a QuitOnStopSignal in the scene that
// survives loads reads it every frame and asks the application to quit, so the frame loop ends with the
// quit notification and the run's services are put away. A signal the process was started with ignored
// (nohup) stays ignored. Install it before SDL starts, so SDL keeps its own handlers out. A loop asleep on
// a still screen is woken for that frame: the handler writes a byte into a pipe, and a thread that waits on
// the pipe wakes the loop (FrameDemand::Wake), which a handler may not do itself.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the game to stop, or 0.
    static int received();
    // "SIGTERM", "SIGINT" or "SIGHUP".
    static const char* Name(int signal);

private:
    void StartWaker();
    void StopWaker();

    int wakePipe[2] = {-1, -1};
    std::thread waker;
    struct sigaction previousTerm {};
    struct sigaction previousInt {};
    struct sigaction previousHup {};
};

// Asks the application to quit in the first frame after a stop signal came.
class QuitOnStopSignal : public engine::Behaviour {
protected:
    void Update() override;
};

} // namespace app
