#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "bench/FlatPlayingFrame.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/PictureDataBase.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Runner : Behaviour {};

const std::vector<Vector2> TargetAngles = {{0, 0}, {0, 180}, {300, 60}, {80, 270}};

// A picture built for play and clustered, with rotation enabled and the cloud turned away from all four
// solution directions, on a fresh engine and a throw-away data folder, with the log quiet.
class PlayingScene {
public:
    explicit PlayingScene(const game::Palette& pictureRecord) {
        Log::SetEcho(false);
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        GameObject* picture = GameObject::Create("Picture");
        picture->SetActive(false);
        rotate = picture->AddComponent<game::PictureRotate>();
        rotate->targetAngles = TargetAngles;
        picture->SetActive(true);
        pictureRoot = picture->transform();
        GameObject* pixelTemplate = GameObject::Create("Pixel");
        pixelTemplate->AddComponent<SpriteRenderer>();
        pixelTemplate->SetActive(false);
        auto* database = GameObject::Create("Gallery")->AddComponent<game::PictureDataBase>();
        database->pictures.push_back(pictureRecord);
        GameObject* builderObject = GameObject::Create("Builder");
        builderObject->SetActive(false);
        auto* builder = builderObject->AddComponent<game::CreatePicture>();
        builder->pixelTemplate = pixelTemplate;
        builder->pictureRoot = picture->transform();
        builder->poolRoot = GameObject::Create("Pool")->transform();
        builderObject->SetActive(true);
        input = GameObject::Create("InputPanel")->AddComponent<game::InputPanel>();
        for (int i = 0; i < 22; ++i) {
            run.Step(bench_support::FrameSeconds);
        }

        auto* cell = GameObject::Create("Cell")->AddComponent<Runner>();
        RoutineHandle build = cell->StartRoutine(builder->BuildPicture(*database, 0, false, 0, 0));
        rotate->PrepareForPicture(game::OutcomeKind::Gallery, nullptr, {});
        while (build.IsRunning() || !rotate->RotationEnabled()) {
            run.Step(bench_support::FrameSeconds);
        }
        rotate->SetRotation({40, 130, 20});
    }

    // The drag goes back and forth so the cloud never solves.
    void Frame() {
        direction = -direction;
        input->SetDeltaX(0.01f * direction);
        input->SetDeltaY(0.005f * direction);
        const long before = bench_support::HeapAllocations();
        run.Step(bench_support::FrameSeconds);
        allocations += bench_support::HeapAllocations() - before;
        ++frames;
    }

    void Report(benchmark::State& state) const {
        if (!rotate->RotationEnabled()) {
            state.SkipWithError("the cloud solved during the benchmark");
        }
        state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
        state.counters["facing_objects"] = pictureRoot->childCount();
    }

    Engine run;
    bench_support::ScratchRun scratch;
    game::PictureRotate* rotate;
    game::InputPanel* input;
    Transform* pictureRoot;
    float direction = 1;
    long allocations = 0;
    long frames = 0;
};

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

} // namespace

BENCHMARK(BM_PlayingFrame_VsFlatLoop)->Arg(1024)->Arg(2048)->Arg(4096)->UseManualTime();
BENCHMARK(BM_PlayingFrame_VsFlatLoopPerPixel)->UseManualTime();
