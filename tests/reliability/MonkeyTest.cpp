// Seeded random play over every screen of the real main scene, with the rules of tests/reliability/Monkey.h
// checked after every frame. PIXELCLOUD_MONKEY_SEED and PIXELCLOUD_MONKEY_FRAMES replay a reported run or
// make a longer one (scripts/reliability/monkey.sh).
#include "tests/reliability/Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

using reliability::Monkey;
using reliability::MonkeyRun;

namespace {

std::optional<long> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<long>(std::strtol(value, nullptr, 10)) : std::nullopt;
}

MonkeyRun Configured(MonkeyRun::Network network, int frames) {
    MonkeyRun run;
    run.network = network;
    run.seed = static_cast<unsigned>(FromEnvironment("PIXELCLOUD_MONKEY_SEED").value_or(1));
    run.frames = static_cast<int>(FromEnvironment("PIXELCLOUD_MONKEY_FRAMES").value_or(frames));
    return run;
}

void Play(const MonkeyRun& run) {
    Monkey monkey(run);
    const std::optional<std::string> broken = monkey.Play();
    std::cout << monkey.Summary() << "\n";
    EXPECT_FALSE(broken) << *broken << "\nreplay with PIXELCLOUD_MONKEY_SEED=" << run.seed
                         << " PIXELCLOUD_MONKEY_FRAMES=" << run.frames;
}

} // namespace

TEST(Monkey, RandomPlayWithAFlappingAdServiceBreaksNoRule) {
    Play(Configured(MonkeyRun::Network::Scripted, 5000));
}

TEST(Monkey, RandomPlayWithTheNetworksCallbacksRacingTheFramesBreaksNoRule) {
    Play(Configured(MonkeyRun::Network::Simulated, 1500));
}
