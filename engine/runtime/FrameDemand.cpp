/*
 * Gathers what a frame asks of later ones into one flag and one earliest due time, readable until
 * BeginFrame clears them. Those two are unguarded statics; the wake hook has a mutex.
 */
#include "engine/runtime/FrameDemand.h"

#include "engine/core/StaticReset.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

bool nextFrame = false;
std::optional<double> due;
std::mutex wakeMutex;
std::function<void()> wakeHook;

const StaticReset reset(StaticReset::Stage::State, [] {
    FrameDemand::BeginFrame();
    FrameDemand::SetWakeHook(nullptr);
});

} // namespace

void FrameDemand::NextFrame() {
    nextFrame = true;
}

void FrameDemand::At(double unscaledTime) {
    // The earliest time wins: 5 and then 3 leaves 3.
    due = due ? std::min(*due, unscaledTime) : unscaledTime;
}

void FrameDemand::AfterGameSeconds(double seconds) {
    if (Time::timeScale() > 0) {
        // At a time scale of 0.5, 2 game seconds are due 4 unscaled seconds from now.
        At(Time::unscaledTimeAsDouble() + std::max(0.0, seconds) / Time::timeScale());
    }
}

void FrameDemand::Wake() {
    // Held while the hook runs, so the hook must not call Wake or SetWakeHook: std::mutex is not
    // recursive.
    std::lock_guard lock(wakeMutex);
    if (wakeHook) {
        wakeHook();
    }
}

void FrameDemand::SetWakeHook(std::function<void()> hook) {
    std::lock_guard lock(wakeMutex);
    wakeHook = std::move(hook);
}

bool FrameDemand::nextFrameNeeded() {
    return nextFrame;
}

std::optional<double> FrameDemand::nextDue() {
    return due;
}

void FrameDemand::BeginFrame() {
    nextFrame = false;
    due.reset();
}

} // namespace engine
