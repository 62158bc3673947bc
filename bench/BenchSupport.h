#pragma once

#include "engine/loop/RunServices.h"
#include "game/picture/Palette.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench_support {

constexpr float FrameSeconds = 1.0f / 60.0f;

// The run services of one benchmark scene on a throw-away data folder, with a silent analytics client;
// everything is put back and the folder removed when it ends. Declare it after the scene's engine.
class ScratchRun {
public:
    explicit ScratchRun(std::uint32_t seed = engine::Random::defaultSeed);
    ~ScratchRun();
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

private:
    std::filesystem::path dataFolder;
    std::optional<engine::RunServices> services;
};

// A full 64 x 64 picture of four colours: the largest the pool allows.
game::Palette FullPicture();
// A full picture of width x height pixels (each at most 64), in the colours of FullPicture.
game::Palette FullPicture(int width, int height);

// The wall-clock seconds of one call.
template <class Work> double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values);

// A side that our frame is compared with: its frame, and the names of the counters that give its median
// frame in microseconds and the ratio of ours to it.
struct Reference {
    std::string timeCounter;
    std::string ratioCounter;
    std::function<void()> frame;
};

// Our side and its references timed in the same run and interleaved: every iteration times a block of
// framesPerBlock frames of each side, the side that goes first taking turns, so that the drift and noise
// of a shared machine fall on all alike. The benchmark's time is our side's median frame; the counters give
// every side's median frame in microseconds ("ours_us" for ours) and our ratio to each reference.
void RunInterleaved(benchmark::State& state, const std::function<void()>& ours,
                    const std::vector<Reference>& references, int framesPerBlock = 8);

// Two sides of a comparison, as RunInterleaved times them; the counters are ours_us, reference_us and
// ratio (ours over the reference).
template <class Ours, class Other>
void RunSideBySide(benchmark::State& state, Ours&& ours, Other&& reference, int framesPerBlock = 8) {
    RunInterleaved(state, ours, {{"reference_us", "ratio", reference}}, framesPerBlock);
}

} // namespace bench_support
