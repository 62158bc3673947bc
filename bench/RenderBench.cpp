#include "bench/BenchSupport.h"
#include "bench/FlatSpriteBatch.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteBatch.h"
#include "engine/rendering/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr int ViewWidth = 1080;
constexpr int ViewHeight = 1920;
const Vector3 Turn{0.5f, -0.25f, 0.1f};

// A square cloud of unit squares, side x side, flat around the origin, in seven by five colours.
struct Cloud {
    explicit Cloud(int pixels) : side(static_cast<int>(std::lround(std::sqrt(pixels)))) {
        for (int i = 0; i < pixels; ++i) {
            positions.push_back({static_cast<float>(i % side) - side / 2.0f,
                                 static_cast<float>(i / side) - side / 2.0f, static_cast<float>(i % 13) - 6});
            colors.push_back(Color32::FromColor({(i % 7) / 7.0f, (i % 5) / 5.0f, 1, 1}));
        }
    }
    float orthographicSize() const { return static_cast<float>(side) * 1.5f; }

    int side;
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
};

// The world half of a frame of a turning cloud: the root turns (every pixel's world transform goes stale),
// then the batch collects, transforms, sorts and fills the vertex list for a 1080 x 1920 view; against the
// same work on flat arrays (FlatSpriteBatch).
void BM_RenderPath_VsFlatFillAndSort(benchmark::State& state) {
    Engine run;
    const Cloud cloud(static_cast<int>(state.range(0)));
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = cloud.orthographicSize();
    Transform* root = GameObject::Create("cloud")->transform();
    for (std::size_t i = 0; i < cloud.positions.size(); ++i) {
        GameObject* pixel = GameObject::Create("pixel");
        pixel->transform()->SetParent(root);
        pixel->transform()->SetLocalPosition(cloud.positions[i]);
        pixel->AddComponent<SpriteRenderer>()->color = {
            cloud.colors[i].r / 255.0f, cloud.colors[i].g / 255.0f, cloud.colors[i].b / 255.0f, 1};
    }
    SpriteBatch batch;
    bench_support::FlatSpriteBatch flat(cloud.positions, cloud.colors);
    Quaternion flatRoot;
    const float pixelsPerUnit = ViewHeight / (2 * camera->orthographicSize);
    bench_support::RunSideBySide(
        state,
        [&] {
            root->Rotate(Turn, Space::World);
            batch.Build(*camera, ViewWidth, ViewHeight);
            benchmark::DoNotOptimize(batch.vertices().data());
        },
        [&] {
            flatRoot = (Quaternion::Euler(Turn) * flatRoot).normalized();
            flat.Build(flatRoot, pixelsPerUnit, {ViewWidth, ViewHeight});
            benchmark::DoNotOptimize(flat.vertices().data());
        },
        2);
    state.counters["quads"] = batch.quadCount();
    state.counters["flat_quads"] = flat.quadCount();
}

} // namespace

BENCHMARK(BM_RenderPath_VsFlatFillAndSort)->Arg(1024)->Arg(2048)->Arg(4096)->UseManualTime();
