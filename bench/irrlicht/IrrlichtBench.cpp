// Our playing frame against an established scene graph doing the same work: Debian's Irrlicht 1.8 on its
// null device, a root with 4096 child nodes. Each frame the root turns by the drag, every child is given the
// one local rotation that faces it to the viewer (worked out once, as our side does), and the scene graph
// derives every node's absolute transformation. Our side is the engine's playing frame of a 64 x 64 picture,
// alone (its world values wait for drawing) or followed by deriving every world value under the picture
// root, as drawing would. Built only when CMake finds Irrlicht; the game never links it.

#include "bench/BenchSupport.h"
#include "bench/FlatPlayingFrame.h"
#include "bench/PlayingScene.h"
#include "bench/irrlicht/IrrlichtCloud.h"

#include <benchmark/benchmark.h>

namespace {

// Alternates the drag as PlayingScene::Frame does.
class Drag {
public:
    engine::Vector2 Next() {
        direction = -direction;
        return {0.01f * direction, 0.005f * direction};
    }

private:
    float direction = 1;
};

void ReportIrrlichtOverOurs(benchmark::State& state, const char* ratioCounter) {
    const double ratio = state.counters[ratioCounter];
    state.counters["irrlicht_over_ours"] = ratio > 0 ? 1 / ratio : 0;
}

void BM_PlayingFrame_VsIrrlicht(benchmark::State& state) {
    bench_support::PlayingScene scene(bench_support::FullPicture());
    bench_support::IrrlichtCloud irrlicht;
    Drag drag;
    bench_support::RunSideBySide(
        state, [&] { scene.Frame(); }, [&] { irrlicht.Frame(drag.Next()); });
    benchmark::DoNotOptimize(irrlicht.LastChildX());
    scene.Report(state);
    ReportIrrlichtOverOurs(state, "ratio");
}

// Like for like: our frame followed by deriving every world value under the picture root, against the flat
// loop that also works out the 4096 world positions and against Irrlicht deriving every absolute
// transformation, the three interleaved in one run.
void BM_PlayingFrameAndWorld_VsFlatLoopAndIrrlicht(benchmark::State& state) {
    bench_support::PlayingScene scene(bench_support::FullPicture());
    bench_support::FlatPlayingFrame flat(4096, bench_support::TargetAngles);
    bench_support::IrrlichtCloud irrlicht;
    Drag flatDrag;
    Drag irrlichtDrag;
    bench_support::RunInterleaved(
        state,
        [&] {
            scene.Frame();
            scene.ReadWorld();
        },
        {{"flat_us", "ratio_to_flat", [&] { flat.StepWithWorldPositions(flatDrag.Next()); }},
         {"irrlicht_us", "ratio_to_irrlicht", [&] { irrlicht.Frame(irrlichtDrag.Next()); }}});
    benchmark::DoNotOptimize(flat.worldPositionOf(4095));
    benchmark::DoNotOptimize(irrlicht.LastChildX());
    scene.Report(state);
    ReportIrrlichtOverOurs(state, "ratio_to_irrlicht");
}

} // namespace

BENCHMARK(BM_PlayingFrame_VsIrrlicht)->UseManualTime();
BENCHMARK(BM_PlayingFrameAndWorld_VsFlatLoopAndIrrlicht)->UseManualTime();
