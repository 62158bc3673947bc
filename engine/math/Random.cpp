#include "engine/math/Random.h"

#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

namespace {

// xoshiro128**: four words of state, fast, and good enough for gameplay; not for anything secret.
struct State {
    uint32_t s[4];
};

constexpr uint32_t RotateLeft(uint32_t v, int k) {
    return (v << k) | (v >> (32 - k));
}

// Spreads a 32-bit seed over the whole state (splitmix64). Consecutive splitmix outputs are distinct,
// so the state is never all zero, which the generator could not leave.
constexpr State Seeded(uint32_t seed) {
    uint64_t counter = seed;
    State state{};
    for (int i = 0; i < 4; i += 2) {
        uint64_t z = (counter += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        state.s[i] = uint32_t(z);
        state.s[i + 1] = uint32_t(z >> 32);
    }
    return state;
}

State state = Seeded(Random::defaultSeed);

const StaticReset reset(StaticReset::Stage::State, [] { state = Seeded(Random::defaultSeed); });

uint32_t Next() {
    uint32_t* s = state.s;
    const uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

// Uniform in [0, span) by multiply-shift, redrawing the few values that would favour low results.
uint32_t Below(uint32_t span) {
    uint64_t product = uint64_t(Next()) * span;
    if (uint32_t(product) < span) {
        const uint32_t threshold = uint32_t(-span) % span;
        while (uint32_t(product) < threshold)
            product = uint64_t(Next()) * span;
    }
    return uint32_t(product >> 32);
}

} // namespace

void Random::InitState(uint32_t seed) {
    state = Seeded(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const auto span = uint32_t(int64_t(maxExclusive) - minInclusive);
    return int(int64_t(minInclusive) + Below(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    // Weighting both ends hits each exactly at t = 0 and t = 1; the clamp absorbs rounding in between.
    const float r = minInclusive * (1.0f - t) + maxInclusive * t;
    return std::clamp(r, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::value() {
    // 2^24 equally likely, evenly spaced values from 0 to 1, both ends included.
    return float(Next() >> 8) / float(0xFFFFFF);
}

} // namespace engine
