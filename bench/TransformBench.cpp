/*
 * Times a root's turn followed by a world rotation set on each of its children, the case where a
 * parent's change affects every child before it is written.
 */
#include "engine/loop/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

// One frame of a turning cloud: the root turns, then every child's world rotation is set.
static void BM_TurnRootAndFaceChildren(benchmark::State& state) {
    Engine run;
    const int childCount = static_cast<int>(state.range(0));
    Transform* root = GameObject::Create("root")->transform();
    std::vector<Transform*> children;
    for (int i = 0; i < childCount; ++i) {
        Transform* child = GameObject::Create("pixel")->transform();
        child->SetParent(root);
        // Rows of 64 centred near the origin: child 0 lies at (-32, -32), child 64 at (-32, -31).
        child->SetLocalPosition({static_cast<float>(i % 64) - 32, static_cast<float>(i / 64) - 32, 0});
        children.push_back(child);
    }
    const Quaternion facing = Quaternion::Euler(0, 0, 15);
    for (auto _ : state) {
        root->Rotate({0.5f, -0.25f, 0}, Space::World);
        for (Transform* child : children) {
            child->SetRotation(facing);
        }
        // Reading a world position inside the loop keeps its derivation in the measured time.
        benchmark::DoNotOptimize(children.back()->position());
    }
    // An inverted rate is elapsed seconds divided by the count: 1000 iterations over 4096 children
    // in 0.4096 s give 1e-7, or 100 ns.
    state.counters["ns_per_child"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * childCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TurnRootAndFaceChildren)->Arg(4096)->Unit(benchmark::kMicrosecond);
