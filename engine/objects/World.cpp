#include "engine/objects/World.h"

#include "engine/objects/Behaviour.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {
World* current = nullptr;
int worlds = 0;
} // namespace

World::World()
    : active(std::make_unique<Scene>("Untitled", -1)),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    assert(!current && "only one world at a time");
    current = this;
    ++worlds;
}

// Tear-down frees everything without hooks: the quit notification is the game's last word. Routine frames
// go first, while the objects their locals may refer to still exist.
World::~World() {
    scheduler.Clear();
    active.reset();
    persistent.reset();
    current = nullptr;
}

World& World::Current() {
    assert(current && "no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

int World::runId() {
    return worlds;
}

void World::AddSceneToBuild(std::string name, SceneBuilder builder) {
    buildList.push_back({std::move(name), std::move(builder)});
}

std::shared_ptr<AsyncOperation> World::RequestSceneLoad(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not in the build list");
        return operation;
    }
    operation->buildIndex = buildIndex;
    operation->requestFrame = Time::frameCount();
    pendingLoad = operation;
    return operation;
}

void World::AdvanceSceneLoad() {
    if (!pendingLoad || loadsHeld || pendingLoad->requestFrame >= Time::frameCount()) {
        return;
    }
    pendingLoad->progressValue = 0.9f;
    if (!pendingLoad->allowSceneActivation) {
        return;
    }
    const std::shared_ptr<AsyncOperation> operation = std::move(pendingLoad);
    ActivateScene(operation->buildIndex);
    operation->progressValue = 1;
    operation->done = true;
}

bool World::sceneLoadPending() const {
    return pendingLoad && (pendingLoad->progressValue < 0.9f || pendingLoad->allowSceneActivation);
}

// The old scene's objects get their removal hooks first; the new scene's objects wake only after its
// builder has set every field, as a scene file's would.
void World::ActivateScene(int buildIndex) {
    for (GameObject* root : active->GetRootGameObjects()) {
        life.DestroyNow(*root);
    }
    scheduler.CollectEnded();
    active->RemoveMarked();

    active = std::make_unique<Scene>(buildList[static_cast<std::size_t>(buildIndex)].name, buildIndex);
    life.HoldActivation();
    buildList[static_cast<std::size_t>(buildIndex)].builder(*active);
    life.ReleaseActivation();
    // Listed first: a waking behaviour may move its object to the surviving scene, which reorders the
    // scenes' object lists under a walk.
    std::vector<Ref<Behaviour>> behaviours;
    for (Scene* scene : loadedScenes()) {
        for (std::size_t i = 0; i < scene->objectCount(); ++i) {
            GameObject& object = *scene->GetObjectAt(i);
            for (std::size_t c = 0; c < object.componentCount(); ++c) {
                if (auto* behaviour = dynamic_cast<Behaviour*>(object.GetComponentAt(c))) {
                    behaviours.emplace_back(behaviour);
                }
            }
        }
    }
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) {
            life.Refresh(*behaviour);
        }
    }
}

void World::RemoveDestroyed() {
    life.RemoveDestroyed();
    scheduler.CollectEnded();
    active->RemoveMarked();
    persistent->RemoveMarked();
}

} // namespace engine
