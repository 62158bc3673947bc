#include "app/StopSignals.h"

#include "engine/runtime/Application.h"

namespace app {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;

void RecordSignal(int signal) {
    receivedSignal = signal;
}

// SDL puts its own handlers only where none is set, so it leaves these alone once they are in place.
void Install(int signal, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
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
    Install(SIGTERM, previousTerm);
    Install(SIGINT, previousInt);
    Install(SIGHUP, previousHup);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGHUP, &previousHup, nullptr);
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
