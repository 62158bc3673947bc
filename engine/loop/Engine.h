#pragma once

#include "engine/objects/Object.h"
#include "engine/objects/SceneManager.h"
#include "engine/routines/RoutineScheduler.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class FrameStages;
class GameObject;
class Scene;

// The frame loop and the owner of all engine state: scenes, behaviours, routines, pending destroys and
// scene loads. Exactly one engine exists at a time; creating one starts a fresh run (time, scenes and
// registries from zero). A frame, as Step runs it:
//   1. time advances               2. tasks posted from other threads run
//   3. pointer events are delivered 4. pending Start hooks run
//   5. Update, in creation order    6. routines waiting for a frame, seconds or a condition resume
//   7. scene loading advances       8. the frame is drawn
//   9. end-of-frame routines resume and screen captures are written
//  10. objects destroyed this frame are removed
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // Counts engines created in this process; state that must last exactly one run compares against it.
    static int runId();

    void Step(float elapsedRealSeconds);
    void SetFrameStages(FrameStages* stages);

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    Scene& activeScene();
    Scene& persistentScene();
    // The active scene first, then the scene of objects that survive loads.
    std::array<Scene*, 2> loadedScenes();
    RoutineScheduler& routines() { return scheduler; }

    // Finds the first component of type T on an active object, searching the loaded scenes in order.
    template <class T> T* FindFirstObjectByType();

private:
    friend class Behaviour;
    friend class GameObject;
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };

    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    bool activationDeferred() const { return deferActivation; }

    void AddSceneToBuild(std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList.size()); }
    std::shared_ptr<AsyncOperation> RequestSceneLoad(int buildIndex);

    void RunPendingStarts();
    void RunUpdates();
    void AdvanceSceneLoad();
    void ActivateScene(int buildIndex);
    void RemoveDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void CompactBehaviours();

    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<BuildEntry> buildList;
    std::shared_ptr<AsyncOperation> pendingLoad;
    std::vector<Behaviour*> behaviours;
    std::vector<Ref<GameObject>> destroyedObjects;
    std::vector<Ref<Component>> destroyedComponents;
    RoutineScheduler scheduler;
    FrameStages* frameStages = nullptr;
    bool deferActivation = false;
    bool behavioursRemoved = false;
};

} // namespace engine

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"

namespace engine {

template <class T> T* Engine::FindFirstObjectByType() {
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

template <class T> T* FindFirstObjectByType() {
    return Engine::Current().FindFirstObjectByType<T>();
}

} // namespace engine
