/*
 * Measures building a full picture and keeping its pixels turned to the viewer. Each benchmark
 * makes one BuildScene and reuses it for all its iterations. The build benchmarks run a whole
 * build per iteration through TimeOneBuild and report one of its figures as manual time; the
 * facing benchmark finishes one build first, then times turning the root and updating the facing.
 */
#include "bench/BenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/PictureDataBase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace {

// An empty behaviour whose only use here is to start the build routine.
struct Runner : Behaviour {};

// The builder's scene with a full pool, on a fresh engine and a throw-away data folder, with the log quiet.
class BuildScene {
public:
    BuildScene() {
        Log::SetEcho(false);
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        pictureRoot = GameObject::Create("Picture")->transform();
        GameObject* pixelTemplate = GameObject::Create("Pixel");
        pixelTemplate->AddComponent<SpriteRenderer>();
        pixelTemplate->SetActive(false);
        database = GameObject::Create("Gallery")->AddComponent<game::PictureDataBase>();
        database->pictures.push_back(bench_support::FullPicture());
        GameObject* builderObject = GameObject::Create("Builder");
        // The builder stays inactive until its fields are set, so that it is not switched on
        // without its template and roots.
        builderObject->SetActive(false);
        builder = builderObject->AddComponent<game::CreatePicture>();
        builder->pixelTemplate = pixelTemplate;
        builder->pictureRoot = pictureRoot;
        builder->poolRoot = GameObject::Create("Pool")->transform();
        builderObject->SetActive(true);
        runner = GameObject::Create("Cell")->AddComponent<Runner>();
        for (int i = 0; i < 22; ++i) {
            run.Step(bench_support::FrameSeconds);
        }
    }

    double TimedStep() {
        const auto start = std::chrono::steady_clock::now();
        run.Step(bench_support::FrameSeconds);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The clusters count as wrapped once the root's last child is named Parent; an empty root
    // counts as not wrapped.
    bool Wrapped() const {
        const int count = pictureRoot->childCount();
        return count > 0 && pictureRoot->GetChild(count - 1)->gameObject()->name == "Parent";
    }

    struct BuildTimes {
        double placementFrame = 0;
        double heaviestGroupingFrame = 0;
        double wholeBuild = 0;
    };

    // One build for play, timed frame by frame, then cleared (untimed).
    BuildTimes TimeOneBuild() {
        BuildTimes times;
        const auto start = std::chrono::steady_clock::now();
        RoutineHandle build = runner->StartRoutine(builder->BuildPicture(*database, 0, false, 0, 0));
        // Time spent inside StartRoutine belongs to the whole build, but not to the placement
        // frame.
        times.wholeBuild = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        times.placementFrame = TimedStep();
        times.wholeBuild += times.placementFrame;
        while (build.isRunning()) {
            // Asked before the step, so the frame that does the wrapping still counts as grouping.
            // The check lies outside the timed step and adds nothing to the sums.
            const bool grouping = !Wrapped();
            const double frame = TimedStep();
            times.wholeBuild += frame;
            if (grouping) {
                times.heaviestGroupingFrame = std::max(times.heaviestGroupingFrame, frame);
            }
        }
        builder->ClearPicture();
        run.Step(bench_support::FrameSeconds);
        return times;
    }

    // run comes first so that it is made before scratch and destroyed after it, once the services
    // have ended.
    Engine run;
    bench_support::ScratchRun scratch;
    Transform* pictureRoot;
    game::PictureDataBase* database;
    game::CreatePicture* builder;
    Runner* runner;
};

// The member pointer picks the figure to report; each iteration still runs the whole build,
// whichever figure is wanted.
template <double BuildScene::BuildTimes::*Figure> void BM_Build(benchmark::State& state) {
    BuildScene scene;
    for (auto _ : state) {
        state.SetIterationTime(scene.TimeOneBuild().*Figure);
    }
}

// The frame that places all 4096 pixels (and starts the grouping).
void BM_PictureBuild_PlacementFrame(benchmark::State& state) {
    BM_Build<&BuildScene::BuildTimes::placementFrame>(state);
}
// The costliest of the frames after placement up to the wrapping of the clusters.
void BM_PictureBuild_HeaviestGroupingFrame(benchmark::State& state) {
    BM_Build<&BuildScene::BuildTimes::heaviestGroupingFrame>(state);
}
// Every frame of the build, from its start to its last activation pass.
void BM_PictureBuild_WholeBuild(benchmark::State& state) {
    BM_Build<&BuildScene::BuildTimes::wholeBuild>(state);
}

// The per-frame facing update while a full picture is played.
void BM_UpdatePixelFacing_FullPicture(benchmark::State& state) {
    BuildScene scene;
    RoutineHandle build =
        scene.runner->StartRoutine(scene.builder->BuildPicture(*scene.database, 0, false, 0, 0));
    while (build.isRunning()) {
        scene.run.Step(bench_support::FrameSeconds);
    }
    float roll = 0;
    for (auto _ : state) {
        // The root gets a new rotation on each pass, so the update does not meet an unchanged one:
        // on the second pass roll is 1 and the angles are (0.3, 1, 1).
        roll += 0.5f;
        scene.pictureRoot->SetEulerAngles({roll * 0.3f, roll, roll});
        scene.builder->UpdatePixelFacing();
        benchmark::DoNotOptimize(scene.pictureRoot->GetChild(0)->rotation());
    }
}

} // namespace

// Manual time makes the library use the figure from SetIterationTime; its own clock would also
// count the clearing and the frames outside the figure.
BENCHMARK(BM_PictureBuild_PlacementFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureBuild_HeaviestGroupingFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureBuild_WholeBuild)->UseManualTime()->Unit(benchmark::kMillisecond);
// Without manual time the library's clock covers the whole loop body, the root's turn and the
// rotation read included.
BENCHMARK(BM_UpdatePixelFacing_FullPicture)->Unit(benchmark::kMicrosecond);
