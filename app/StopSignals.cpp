/*
 * Turns stop signals into an orderly quit. The handler stores the signal number in a file-level
 * variable and writes a byte to a pipe; a thread reading the pipe wakes the frame loop, whose next
 * frame sees the number and quits. The pipe and thread must exist before the handlers are set and
 * outlive them, so construction and destruction run in opposite orders.
 */
#include "app/StopSignals.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/FrameDemand.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace app {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;
volatile std::sig_atomic_t wakeWriteEnd = -1;

constexpr char WakeByte = 1;
constexpr char StopByte = 0;

void RecordSignal(int signal) {
    receivedSignal = signal;
    // write may change errno, and the interrupted code could be about to read it.
    const int savedErrno = errno;
    if (wakeWriteEnd >= 0) {
        [[maybe_unused]] const ssize_t written = write(wakeWriteEnd, &WakeByte, 1);
    }
    errno = savedErrno;
}

// SDL puts its own handlers only where none is set, so it leaves these alone once they are in place.
void Install(int signal, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
    // previous is already filled here, so the destructor's restore puts the ignored state back.
    if (previous.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = RecordSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals() {
    receivedSignal = 0;
    StartWaker();
    Install(SIGTERM, previousTerm);
    Install(SIGINT, previousInt);
    Install(SIGHUP, previousHup);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGHUP, &previousHup, nullptr);
    StopWaker();
}

// Without a pipe the signals still stop the game, at the next frame the loop runs.
void StopSignals::StartWaker() {
    if (pipe2(wakePipe, O_CLOEXEC) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return;
    }
    wakeWriteEnd = wakePipe[1];
    waker = std::thread([readEnd = wakePipe[0]] {
        char byte = StopByte;
        for (;;) {
            const ssize_t got = read(readEnd, &byte, 1);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // A stop byte, a closed pipe or a read error ends the thread.
            if (got != 1 || byte == StopByte) {
                return;
            }
            engine::FrameDemand::Wake();
        }
    });
}

void StopSignals::StopWaker() {
    if (!waker.joinable()) {
        return;
    }
    // Later signals skip the write; the stop byte then ends the thread, and the join comes before
    // the closes so that no read uses a closed descriptor.
    wakeWriteEnd = -1;
    [[maybe_unused]] const ssize_t written = write(wakePipe[1], &StopByte, 1);
    waker.join();
    close(wakePipe[0]);
    close(wakePipe[1]);
}

int StopSignals::received() {
    return receivedSignal;
}

const char* StopSignals::Name(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    }
    return "a signal";
}

void QuitOnStopSignal::Update() {
    if (StopSignals::received() != 0) {
        engine::Application::Quit();
    }
}

} // namespace app
