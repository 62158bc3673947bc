#include "bench/BenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/store/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A frame that saves a solve: several keys written through the real store (SQLite in WAL mode, each write
// committed when it is made, so a killed process keeps it), as the completion bookkeeping writes them. The
// benchmark's time is the mean; the counter gives the median frame in milliseconds.
void BM_Store_FrameWritingSeveralKeys(benchmark::State& state) {
    Log::SetEcho(false);
    Engine run;
    bench_support::ScratchRun scratch;
    const int keys = static_cast<int>(state.range(0));
    std::vector<double> frames;
    int round = 0;
    for (auto _ : state) {
        ++round;
        const double seconds = bench_support::SecondsOf([&] {
            for (int key = 0; key < keys; ++key) {
                switch (key % 3) {
                case 0:
                    KeyValueStore::SetInt("level" + std::to_string(key), round);
                    break;
                case 1:
                    KeyValueStore::SetFloat("time" + std::to_string(key), static_cast<float>(round) * 0.5f);
                    break;
                default:
                    KeyValueStore::SetString("name" + std::to_string(key), "cell" + std::to_string(round));
                    break;
                }
            }
        });
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    state.counters["median_ms"] = 1000 * bench_support::Median(std::move(frames));
}

} // namespace

BENCHMARK(BM_Store_FrameWritingSeveralKeys)->Arg(4)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);
