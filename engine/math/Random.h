#pragma once

#include <cstdint>

namespace engine {

// The game's one shared random generator. Seeding makes every later draw reproducible; without a seed it
// starts from a fixed default state, so unseeded runs repeat too.
//
// Not thread-safe: the state is shared and unguarded, and only the main thread may draw from it.
class Random {
public:
    // The seed of the state a process starts from.
    static constexpr uint32_t defaultSeed = 0x5eed1234u;

    static void InitState(uint32_t seed);

    // Uniform in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);

    // Uniform between both ends, either of which can be drawn exactly. Reversed ends are allowed.
    static float Range(float minInclusive, float maxInclusive);

    // Uniform in [0, 1], both ends included.
    static float value();
};

} // namespace engine
