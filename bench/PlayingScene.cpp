/*
 * Sets up by hand a gallery scene with one picture, steps the engine until that picture is built
 * and can be turned, then runs and counts frames of play. The constructor does all the waiting, so
 * Frame measures settled play only. Frame adds to running totals, which Report turns into a mean.
 */
#include "bench/PlayingScene.h"

#include "bench/AllocationCounter.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/PictureDataBase.h"

namespace bench_support {

using namespace engine;

namespace {

struct Runner : Behaviour {};

// Counts descendants at every depth, without the parent itself: with two children, one of them
// holding three leaves, it gives 2 + 3 + 0 = 5.
int CountBelow(const Transform& parent) {
    int count = parent.childCount();
    for (int i = 0; i < parent.childCount(); ++i) {
        count += CountBelow(*parent.GetChild(i));
    }
    return count;
}

} // namespace

const std::vector<Vector2> TargetAngles = {{0, 0}, {0, 180}, {300, 60}, {80, 270}};

PlayingScene::PlayingScene(const game::Palette& pictureRecord) {
    Log::SetEcho(false);
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* picture = GameObject::Create("Picture");
    // Inactive while the component is added and given its angles, so activation finds them in
    // place; the builder below gets its references in the same way.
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
        run.Step(FrameSeconds);
    }

    auto* cell = GameObject::Create("Cell")->AddComponent<Runner>();
    RoutineHandle build = cell->StartRoutine(builder->BuildPicture(*database, 0, false, 0, 0));
    rotate->PrepareForPicture(game::OutcomeKind::Gallery, nullptr, {});
    // Both conditions are needed: the build routine can end before the picture accepts rotation.
    while (build.isRunning() || !rotate->RotationEnabled()) {
        run.Step(FrameSeconds);
    }
    // IrrlichtCloud starts from the same three angles, which keeps the two sides comparable.
    rotate->SetRotation({40, 130, 20});
}

void PlayingScene::Frame() {
    // The flip comes first, so the first frame drags by -0.01 and the second by +0.01, cancelling
    // out in pairs.
    direction = -direction;
    input->SetDeltaX(0.01f * direction);
    input->SetDeltaY(0.005f * direction);
    // Read after the drag is set, so only the engine's step is counted.
    const long before = HeapAllocations();
    run.Step(FrameSeconds);
    allocations += HeapAllocations() - before;
    ++frames;
}

void PlayingScene::ReadWorld() const {
    World::Current().transforms().DeriveAll();
}

void PlayingScene::Report(benchmark::State& state) const {
    if (!rotate->RotationEnabled()) {
        // This does not leave the function; the counters below are still set.
        state.SkipWithError("the cloud solved during the benchmark");
    }
    state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
    state.counters["facing_objects"] = pictureRoot->childCount();
    state.counters["objects_below_root"] = CountBelow(*pictureRoot);
}

} // namespace bench_support
