#pragma once

namespace engine {

// How a service with static state goes back to what a fresh process has, so that nothing of one run reaches
// the next. Each such service defines one StaticReset in the source file that changes its state (where the
// state is, or beside the header's inline reads of it), so that the registration is linked wherever the
// state can change; it registers the service's reset at static initialisation, and
// RunServices::ResetStaticServices runs every reset registered (tests/project/StaticStateTest.cpp finds a
// static variable without one). Main thread only, between runs.
class StaticReset {
public:
    // Clients go first: taking one down may still post work to the main thread or put something on the
    // screen (the ad network joins its thread), which the resets of the state then clear. Within a stage the
    // resets run in no particular order.
    enum class Stage { Clients, State };

    StaticReset(Stage stage, void (*reset)());
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;

    static void ResetAll();
};

} // namespace engine
