#include "bench/BenchSupport.h"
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

#include <atomic>
#include <cstdlib>
#include <new>

// Every heap allocation of the benchmark program is counted here; the playing-frame benchmark reads the
// counter around its frames only, so the other benchmarks are unaffected apart from one relaxed increment
// per allocation.
namespace {
std::atomic<long> heapAllocations{0};

void* CountedAllocation(std::size_t size, std::size_t alignment) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size == 0 ? 1 : size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!memory) {
        throw std::bad_alloc();
    }
    return memory;
}
} // namespace

void* operator new(std::size_t size) {
    return CountedAllocation(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountedAllocation(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

using namespace engine;

namespace {

struct Runner : Behaviour {};

// A 64 x 64 picture built for play and clustered, with rotation enabled and the cloud turned away from
// all four solution directions, on a fresh engine and a throw-away data folder, with the log quiet.
class PlayingScene {
public:
    PlayingScene() {
        Log::SetEcho(false);
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        GameObject* picture = GameObject::Create("Picture");
        picture->SetActive(false);
        rotate = picture->AddComponent<game::PictureRotate>();
        rotate->targetAngles = {{0, 0}, {0, 180}, {300, 60}, {80, 270}};
        picture->SetActive(true);
        GameObject* pixelTemplate = GameObject::Create("Pixel");
        pixelTemplate->AddComponent<SpriteRenderer>();
        pixelTemplate->SetActive(false);
        auto* database = GameObject::Create("Gallery")->AddComponent<game::PictureDataBase>();
        database->pictures.push_back(bench_support::FullPicture());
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

    Engine run;
    bench_support::ScratchRun scratch;
    game::PictureRotate* rotate;
    game::InputPanel* input;
};

// One engine frame while a full picture is played: the drag increment, the facing of every lone pixel and
// cluster, and the solve test over four targets. The drag goes back and forth so the cloud never solves.
void BM_PlayingFrame_FullPicture(benchmark::State& state) {
    PlayingScene scene;
    float direction = 1;
    long allocationsBefore = heapAllocations.load();
    for (auto _ : state) {
        direction = -direction;
        scene.input->SetDeltaX(0.01f * direction);
        scene.input->SetDeltaY(0.005f * direction);
        scene.run.Step(bench_support::FrameSeconds);
    }
    const long allocations = heapAllocations.load() - allocationsBefore;
    if (!scene.rotate->RotationEnabled()) {
        state.SkipWithError("the cloud solved during the benchmark");
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_PlayingFrame_FullPicture);
