#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteBatch.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/loop/Engine.h"

#include <benchmark/benchmark.h>

using namespace engine;

// The world half of a frame of a turning 64 x 64 cloud: the root turns (every pixel's world transform goes
// stale), then the batch collects, transforms, sorts and fills the vertex list for a 1080 x 1920 view.
static void BM_SpriteBatchTurningCloud(benchmark::State& state) {
    Engine run;
    const int side = static_cast<int>(state.range(0));
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    const Camera* camera = cameraObject->AddComponent<Camera>();
    cameraObject->GetComponent<Camera>()->orthographicSize = static_cast<float>(side) * 1.5f;
    Transform* root = GameObject::Create("cloud")->transform();
    for (int i = 0; i < side * side; ++i) {
        GameObject* pixel = GameObject::Create("pixel");
        pixel->transform()->SetParent(root);
        pixel->transform()->SetLocalPosition(
            {static_cast<float>(i % side) - side / 2.0f, static_cast<float>(i / side) - side / 2.0f, 0});
        pixel->AddComponent<SpriteRenderer>()->color = {(i % 7) / 7.0f, (i % 5) / 5.0f, 1, 1};
    }
    SpriteBatch batch;
    for (auto _ : state) {
        root->Rotate({0.5f, -0.25f, 0.1f}, Space::World);
        batch.Build(*camera, 1080, 1920);
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    state.counters["quads"] = batch.quadCount();
    state.counters["ns_per_quad"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * side * side,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SpriteBatchTurningCloud)->Arg(64)->Unit(benchmark::kMicrosecond);
