#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

namespace {

struct Registered {
    StaticReset::Stage stage;
    void (*reset)();
};

// Made on first use, so registrations from any file's static initialisation find it in place.
std::vector<Registered>& Registry() {
    static std::vector<Registered> resets;
    return resets;
}

} // namespace

StaticReset::StaticReset(Stage stage, void (*reset)()) {
    Registry().push_back({stage, reset});
}

void StaticReset::ResetAll() {
    for (const Stage stage : {Stage::Clients, Stage::State}) {
        for (const Registered& registered : Registry()) {
            if (registered.stage == stage) {
                registered.reset();
            }
        }
    }
}

} // namespace engine
