#pragma once

#include "engine/objects/Object.h"

#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;

// Where a behaviour is in its life. Every hook a behaviour gets is one step between these states, taken in
// Lifecycle::Refresh and nowhere else:
//
//   Dormant --(object active)--> Awake --> Disabled --(enabled)--> OnEnable --> Enabled
//   Enabled --(disabled, or object inactive)--> OnDisable --> Disabled, or Sleeping when the object went
//                                                             inactive; its routines stop
//   Disabled --(object inactive)--> Sleeping (routines stop);  Sleeping --(object active)--> Disabled
//   any --(destroyed)--> OnDisable if Enabled, routines stop, OnDestroy if it ever woke --> Destroyed
//
// Start is not a state: it runs once, in the frame's start step, for an Enabled behaviour that has not
// started; Update runs each frame for an Enabled behaviour that has.
enum class LifeState { Dormant, Sleeping, Disabled, Enabled, Destroyed };

// The lifecycle of every behaviour in one run: the registry in creation order, the hooks, held-back
// activation while a scene or a copy is being assembled, and removal at the end of the frame.
//
// GameObject calls Refresh after anything that may change whether a behaviour is enabled on an active
// object (adding it, SetEnabled, SetActive, re-parenting); the engine calls the frame steps; scene loading
// holds activation while its builder runs and refreshes every object afterwards.
class Lifecycle {
public:
    explicit Lifecycle(RoutineScheduler& routines);
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);

    // Brings the behaviour's hooks up to date with its object's activation and its enabled flag. A hook
    // that changes either again is followed, until the behaviour is settled.
    void Refresh(Behaviour& behaviour);
    // Refresh for every behaviour of the object, then of its children, depth first.
    void RefreshTree(GameObject& object);

    // While held, nothing wakes: a scene builder or Instantiate sets every field first. Nests.
    void HoldActivation() { ++holds; }
    void ReleaseActivation() { --holds; }
    bool activationHeld() const { return holds > 0; }

    void RunPendingStarts();
    // Whether an enabled behaviour waits for its Start, which the next frame runs.
    bool startsPending() const;
    void RunUpdates();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Queues removal at the end of the frame.
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    // Runs the removal hooks of everything queued, including what those hooks queue, and detaches it; the
    // scenes free the objects afterwards.
    void RemoveDestroyed();
    // Removal hooks and detachment at once, for scene loads replacing the active scene.
    void DestroyNow(GameObject& object);

private:
    void Step(Behaviour& behaviour);
    void Retire(Behaviour& behaviour);
    void DestroyNow(Component& component);
    void CompactRegistry();

    RoutineScheduler& routines;
    std::vector<Behaviour*> behaviours;
    std::vector<Ref<GameObject>> destroyedObjects;
    std::vector<Ref<Component>> destroyedComponents;
    int holds = 0;
    bool registryHasGaps = false;
};

} // namespace engine
