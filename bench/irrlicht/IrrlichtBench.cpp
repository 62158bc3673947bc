// Our playing frame against an established scene graph doing the same work: Debian's Irrlicht 1.8 on its
// null device, a root with 4096 child nodes. Each frame the root turns by the drag, every child is given the
// one local rotation that faces it to the viewer (worked out once, as our side does), and the scene graph
// derives every node's absolute transformation. Our side is the engine's playing frame of a 64 x 64 picture,
// alone (its world values wait for drawing) and followed by deriving the world values of everything under
// the picture root, as drawing would. Built only when CMake finds Irrlicht; the game never links it.

#include "bench/BenchSupport.h"
#include "bench/PlayingScene.h"
#include "bench/irrlicht/IrrlichtCloud.h"

#include <benchmark/benchmark.h>

namespace {

// With readWorld, our side also derives every world value, as Irrlicht derives every absolute one.
template <bool readWorld> void BM_PlayingFrame_VsIrrlicht(benchmark::State& state) {
    bench_support::PlayingScene scene(bench_support::FullPicture());
    bench_support::IrrlichtCloud irrlicht;
    float direction = 1;
    bench_support::RunSideBySide(
        state,
        [&] {
            scene.Frame();
            if (readWorld) {
                scene.ReadWorld();
            }
        },
        [&] {
            direction = -direction;
            irrlicht.Frame({0.01f * direction, 0.005f * direction});
        });
    benchmark::DoNotOptimize(irrlicht.LastChildX());
    scene.Report(state);
    const double ratio = state.counters["ratio"];
    state.counters["irrlicht_over_ours"] = ratio > 0 ? 1 / ratio : 0;
}

} // namespace

BENCHMARK(BM_PlayingFrame_VsIrrlicht<false>)->Name("BM_PlayingFrame_VsIrrlicht")->UseManualTime();
BENCHMARK(BM_PlayingFrame_VsIrrlicht<true>)->Name("BM_PlayingFrameAndWorld_VsIrrlicht")->UseManualTime();
