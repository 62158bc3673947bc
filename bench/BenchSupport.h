#pragma once

#include "engine/loop/RunServices.h"
#include "game/picture/Palette.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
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

// Two sides of a comparison timed in the same run and interleaved: every iteration times a block of
// framesPerBlock frames of each side, the side that goes first alternating, so that the drift and noise of
// a shared machine fall on both alike. The benchmark's time is our side's median frame; the counters give
// both sides' median frames in microseconds and their ratio (ours over the reference).
template <class Ours, class Reference>
void RunSideBySide(benchmark::State& state, Ours&& ours, Reference&& reference, int framesPerBlock = 8) {
    const auto block = [framesPerBlock](auto& side) {
        return SecondsOf([&] {
                   for (int i = 0; i < framesPerBlock; ++i) {
                       side();
                   }
               }) /
               framesPerBlock;
    };
    std::vector<double> oursFrames;
    std::vector<double> referenceFrames;
    bool oursFirst = true;
    for (auto _ : state) {
        double oursFrame = 0;
        double referenceFrame = 0;
        if (oursFirst) {
            oursFrame = block(ours);
            referenceFrame = block(reference);
        } else {
            referenceFrame = block(reference);
            oursFrame = block(ours);
        }
        oursFirst = !oursFirst;
        state.SetIterationTime(oursFrame);
        oursFrames.push_back(oursFrame);
        referenceFrames.push_back(referenceFrame);
    }
    const double oursMedian = Median(std::move(oursFrames));
    const double referenceMedian = Median(std::move(referenceFrames));
    state.counters["ours_us"] = oursMedian * 1e6;
    state.counters["reference_us"] = referenceMedian * 1e6;
    state.counters["ratio"] = referenceMedian > 0 ? oursMedian / referenceMedian : 0;
}

} // namespace bench_support
