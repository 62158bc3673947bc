/*
 * Keeps the behaviours in creation order and moves each through its life states, calling hooks on
 * the way. Refresh repeats single steps until the state settles, and the frame steps walk the
 * registry by index because hooks may add behaviours meanwhile. Destruction is queued and worked
 * off in rounds, retiring behaviours before their components are freed. A behaviour that goes
 * leaves a null slot, so the others keep their positions until CompactRegistry closes the gaps.
 */
#include "engine/objects/Lifecycle.h"

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Log.h"

#include <algorithm>

namespace engine {

Lifecycle::Lifecycle(RoutineScheduler& scheduler) : routines(scheduler) {}

void Lifecycle::Register(Behaviour& behaviour) {
    behaviour.registrySlot = behaviours.size();
    behaviours.push_back(&behaviour);
}

void Lifecycle::Unregister(Behaviour& behaviour) {
    // Cleared rather than erased, so that loops under way and the slot numbers of other behaviours
    // stay valid.
    behaviours[behaviour.registrySlot] = nullptr;
    registryHasGaps = true;
}

void Lifecycle::Refresh(Behaviour& behaviour) {
    if (activationHeld()) {
        return;
    }
    // An enabled behaviour added to an active object takes three steps: Dormant to Disabled with
    // Awake, Disabled to Enabled with OnEnable, and a third that changes nothing and ends the
    // loop.
    for (LifeState before = behaviour.lifeState;; before = behaviour.lifeState) {
        Step(behaviour);
        if (behaviour.lifeState == before) {
            return;
        }
    }
}

// One step towards what the object's activation and the enabled flag ask for. The state changes before the
// hook runs, so a hook that refreshes the same behaviour again sees where it already is.
void Lifecycle::Step(Behaviour& behaviour) {
    const GameObject* object = behaviour.gameObject();
    const bool live = object && object->activeInHierarchy();
    switch (behaviour.lifeState) {
    case LifeState::Dormant:
        if (live) {
            behaviour.lifeState = LifeState::Disabled;
            behaviour.Awake();
        }
        return;
    case LifeState::Sleeping:
        // Awake is not repeated on this path; the next step calls OnEnable if the flag is set.
        if (live) {
            behaviour.lifeState = LifeState::Disabled;
        }
        return;
    case LifeState::Disabled:
        if (!live) {
            behaviour.lifeState = LifeState::Sleeping;
            // A disabled behaviour can still have routines, as StartRoutine checks the object's
            // activation and not the enabled flag.
            routines.StopOwnedBy(&behaviour);
        } else if (behaviour.enabledFlag) {
            behaviour.lifeState = LifeState::Enabled;
            behaviour.OnEnable();
        }
        return;
    case LifeState::Enabled:
        if (!live) {
            behaviour.lifeState = LifeState::Sleeping;
            routines.StopOwnedBy(&behaviour);
            behaviour.OnDisable();
        } else if (!behaviour.enabledFlag) {
            // Routines keep running here, because the object itself is still active.
            behaviour.lifeState = LifeState::Disabled;
            behaviour.OnDisable();
        }
        return;
    case LifeState::Destroyed:
        return;
    }
}

void Lifecycle::RefreshTree(GameObject& object) {
    if (activationHeld()) {
        return;
    }
    // The count is read again on each pass because a hook may add components to this object.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.GetComponentAt(i))) {
            Refresh(*behaviour);
        }
    }
    Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        RefreshTree(*transform->GetChild(i)->gameObject());
    }
}

void Lifecycle::Retire(Behaviour& behaviour) {
    if (behaviour.lifeState == LifeState::Destroyed) {
        return;
    }
    // Read before the state is overwritten below; a behaviour that never woke gets no OnDestroy.
    const bool woke = behaviour.lifeState != LifeState::Dormant;
    if (behaviour.lifeState == LifeState::Enabled) {
        behaviour.lifeState = LifeState::Disabled;
        behaviour.OnDisable();
    }
    routines.StopOwnedBy(&behaviour);
    // Set before the hook, so a refresh from inside OnDestroy finds nothing left to do.
    behaviour.lifeState = LifeState::Destroyed;
    if (woke) {
        behaviour.OnDestroy();
    }
}

// Behaviours added during the step wait for the next frame.
void Lifecycle::RunPendingStarts() {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour && behaviour->lifeState == LifeState::Enabled && !behaviour->started) {
            // Set before the call, so Start cannot run a second time even if the behaviour is
            // disabled and enabled again.
            behaviour->started = true;
            behaviour->Start();
        }
    }
}

bool Lifecycle::startsPending() const {
    return std::any_of(behaviours.begin(), behaviours.end(), [](const Behaviour* behaviour) {
        return behaviour && behaviour->lifeState == LifeState::Enabled && !behaviour->started;
    });
}

void Lifecycle::RunUpdates() {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        // A behaviour enabled since the start step has not had its Start yet and must wait for it.
        if (behaviour && behaviour->lifeState == LifeState::Enabled && behaviour->started) {
            behaviour->Update();
        }
    }
}

void Lifecycle::SendApplicationPause(bool paused) {
    // The size is not fixed in advance, so a behaviour created and enabled by one of these hooks
    // is notified too.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->lifeState == LifeState::Enabled) {
            behaviour->OnApplicationPause(paused);
        }
    }
}

void Lifecycle::SendApplicationQuit() {
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->lifeState == LifeState::Enabled) {
            behaviour->OnApplicationQuit();
        }
    }
}

void Lifecycle::QueueDestroy(GameObject& object) {
    destroyedObjects.emplace_back(&object);
}

void Lifecycle::QueueDestroy(Component& component) {
    destroyedComponents.emplace_back(&component);
}

void Lifecycle::RemoveDestroyed() {
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        // The queue is emptied before any hook runs; whatever the hooks queue lands in the fresh
        // list and is taken by the next round.
        const std::vector<Ref<Component>> components = std::move(destroyedComponents);
        destroyedComponents.clear();
        for (const Ref<Component>& component : components) {
            // An earlier entry of the round may already have freed this component.
            if (component) {
                DestroyNow(*component);
            }
        }
        const std::vector<Ref<GameObject>> objects = std::move(destroyedObjects);
        destroyedObjects.clear();
        for (const Ref<GameObject>& object : objects) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
    CompactRegistry();
}

void Lifecycle::DestroyNow(GameObject& object) {
    if (object.destroyPending) {
        return;
    }
    // Deactivating first lets OnDisable run through the whole tree before its first OnDestroy. If
    // activation is held, the refresh does nothing and Retire calls OnDisable instead.
    object.SetActiveFlag(false);
    RefreshTree(object);
    object.scene()->MarkForRemoval(object);
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.GetComponentAt(i))) {
            Retire(*behaviour);
        }
    }
    Transform* transform = object.transform();
    while (transform->childCount() > 0) {
        Transform* child = transform->GetChild(transform->childCount() - 1);
        DestroyNow(*child->gameObject());
        // A child that was already marked returns early without detaching; left attached, it would
        // keep this loop from ending.
        child->DetachFromParent();
    }
    transform->DetachFromParent();
}

void Lifecycle::DestroyNow(Component& component) {
    GameObject* object = component.gameObject();
    if (object == nullptr || &component == object->transform()) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    // The hooks need a living component, so they run before RemoveComponent frees it.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Retire(*behaviour);
    }
    object->RemoveComponent(&component);
}

void Lifecycle::CompactRegistry() {
    if (!registryHasGaps) {
        return;
    }
    // Erasing keeps creation order but shifts positions: with a gap at 1, the behaviour in slot 2
    // moves to 1. Unregister relies on the renumbering below to clear the right slot.
    std::erase(behaviours, nullptr);
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        behaviours[i]->registrySlot = i;
    }
    registryHasGaps = false;
}

} // namespace engine
