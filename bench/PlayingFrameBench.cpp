#include "bench/BenchSupport.h"
#include "bench/FlatPlayingFrame.h"
#include "bench/PlayingScene.h"

#include <benchmark/benchmark.h>

using namespace engine;
using bench_support::PlayingScene;
using bench_support::TargetAngles;

namespace {

// The picture of the benchmark's argument in pixels: 32 x 32, 64 x 32 or 64 x 64.
game::Palette PictureOf(const benchmark::State& state) {
    const int pixels = static_cast<int>(state.range(0));
    return pixels <= 1024 ? bench_support::FullPicture(32, 32) : bench_support::FullPicture(64, pixels / 64);
}

// One engine frame while a picture is played (the drag increment, the facing of every lone pixel and
// cluster, the solve test over four targets), against the flat loop that works the facing out once.
void BM_PlayingFrame_VsFlatLoop(benchmark::State& state) {
    PlayingScene scene(PictureOf(state));
    bench_support::FlatPlayingFrame flat(static_cast<int>(state.range(0)), TargetAngles);
    float direction = 1;
    bench_support::RunSideBySide(
        state, [&] { scene.Frame(); },
        [&] {
            direction = -direction;
            flat.Step({0.01f * direction, 0.005f * direction});
        });
    benchmark::DoNotOptimize(flat.rotationOf(0));
    scene.Report(state);
}

// The same frame against a flat loop that works the facing out for every pixel from its parent.
void BM_PlayingFrame_VsFlatLoopPerPixel(benchmark::State& state) {
    PlayingScene scene(bench_support::FullPicture());
    bench_support::FlatPlayingFrame flat(4096, TargetAngles);
    float direction = 1;
    bench_support::RunSideBySide(
        state, [&] { scene.Frame(); },
        [&] {
            direction = -direction;
            flat.StepPerPixel({0.01f * direction, 0.005f * direction});
        });
    benchmark::DoNotOptimize(flat.rotationOf(0));
    scene.Report(state);
}

// The frame followed by deriving every world value under the picture root, as drawing would, against the
// flat loop that also works out the world position of every pixel.
void BM_PlayingFrameAndWorld_VsFlatLoop(benchmark::State& state) {
    PlayingScene scene(bench_support::FullPicture());
    bench_support::FlatPlayingFrame flat(4096, TargetAngles);
    float direction = 1;
    bench_support::RunSideBySide(
        state,
        [&] {
            scene.Frame();
            scene.ReadWorld();
        },
        [&] {
            direction = -direction;
            flat.StepWithWorldPositions({0.01f * direction, 0.005f * direction});
        });
    benchmark::DoNotOptimize(flat.worldPositionOf(4095));
    scene.Report(state);
}

} // namespace

BENCHMARK(BM_PlayingFrame_VsFlatLoop)->Arg(1024)->Arg(2048)->Arg(4096)->UseManualTime();
BENCHMARK(BM_PlayingFrame_VsFlatLoopPerPixel)->UseManualTime();
BENCHMARK(BM_PlayingFrameAndWorld_VsFlatLoop)->UseManualTime();
