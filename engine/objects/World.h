#pragma once

#include "engine/objects/Lifecycle.h"
#include "engine/objects/SceneManager.h"
#include "engine/objects/TransformStore.h"
#include "engine/routines/RoutineScheduler.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Everything the objects of one run live in: the loaded scenes, the lifecycle of their behaviours, the
// routines, and the build list of scenes with the load in progress. Exactly one exists at a time; the
// engine makes one per run, so a new world starts from no objects, no routines and no scenes.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();
    // Counts worlds made in this process; state that must last exactly one run compares against it.
    static int runId();

    Lifecycle& lifecycle() { return life; }
    RoutineScheduler& routines() { return scheduler; }
    // The local and world values of every transform; drawing derives them all at once through it.
    TransformStore& transforms() { return transformStore; }

    Scene& activeScene() { return *active; }
    Scene& persistentScene() { return *persistent; }
    // The active scene first, then the scene of objects that survive loads.
    std::array<Scene*, 2> loadedScenes() { return {active.get(), persistent.get()}; }
    // The first component of type T on an active object, searching the loaded scenes in order.
    template <class T> T* FindFirstObjectByType();

    void AddSceneToBuild(std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList.size()); }
    std::shared_ptr<AsyncOperation> RequestSceneLoad(int buildIndex);
    // The frame's scene step: a load requested in an earlier frame finishes loading, and becomes the active
    // scene once its activation is allowed.
    void AdvanceSceneLoad();
    // Whether the next frame moves a requested load on: it has not loaded yet, or its activation is allowed.
    // A loaded scene waiting for its activation needs no frames of its own.
    bool sceneLoadPending() const;
    // While held, a requested load stays unfinished (progress 0), as a slow scene would: for tests of what
    // waits on loading.
    void HoldSceneLoads(bool held) { loadsHeld = held; }
    // The frame's last step: removes what was destroyed this frame and frees ended routines.
    void RemoveDestroyed();

private:
    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };

    void ActivateScene(int buildIndex);

    // Declared first, so it outlives the lifecycle and the scenes that refer to it.
    RoutineScheduler scheduler;
    Lifecycle life{scheduler};
    // Before the scenes, so that it outlives their transforms.
    TransformStore transformStore;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<BuildEntry> buildList;
    std::shared_ptr<AsyncOperation> pendingLoad;
    bool loadsHeld = false;
};

template <class T> T* FindFirstObjectByType() {
    return World::Current().FindFirstObjectByType<T>();
}

} // namespace engine

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"

namespace engine {

template <class T> T* World::FindFirstObjectByType() {
    for (Scene* scene : loadedScenes()) {
        for (std::size_t i = 0; i < scene->objectCount(); ++i) {
            GameObject* object = scene->GetObjectAt(i);
            if (!object->activeInHierarchy()) {
                continue;
            }
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace engine
