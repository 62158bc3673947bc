#include "engine/loop/Engine.h"

#include "engine/objects/Behaviour.h"
#include "engine/runtime/FrameStages.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine* current = nullptr;
int runs = 0;
} // namespace

Engine::Engine() {
    assert(!current && "only one engine at a time");
    current = this;
    ++runs;
    Time::Reset();
    MainThread::Clear();
    EventSystem::Reset();
    active = std::make_unique<Scene>("Untitled", -1);
    persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

// Tear-down frees everything without hooks: the quit notification is the game's last word.
Engine::~Engine() {
    scheduler.Clear();
    active.reset();
    persistent.reset();
    MainThread::Clear();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

int Engine::runId() {
    return runs;
}

void Engine::SetFrameStages(FrameStages* stages) {
    frameStages = stages;
}

void Engine::Step(float elapsedRealSeconds) {
    Time::BeginFrame(elapsedRealSeconds);
    MainThread::RunPending();
    if (frameStages) {
        frameStages->DispatchInput();
    }
    EventSystem::DispatchPending();
    RunPendingStarts();
    RunUpdates();
    scheduler.ResumeFrameWaits();
    AdvanceSceneLoad();
    if (frameStages) {
        frameStages->Draw();
    }
    scheduler.ResumeEndOfFrameWaits();
    if (frameStages) {
        frameStages->EndOfFrame();
    }
    RemoveDestroyed();
}

void Engine::SendApplicationPause(bool paused) {
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->isActiveAndEnabled()) {
            behaviour->OnApplicationPause(paused);
        }
    }
}

void Engine::SendApplicationQuit() {
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (Behaviour* behaviour = behaviours[i]; behaviour && behaviour->isActiveAndEnabled()) {
            behaviour->OnApplicationQuit();
        }
    }
}

Scene& Engine::activeScene() {
    return *active;
}

Scene& Engine::persistentScene() {
    return *persistent;
}

std::array<Scene*, 2> Engine::loadedScenes() {
    return {active.get(), persistent.get()};
}

void Engine::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->registrySlot = behaviours.size();
    behaviours.push_back(behaviour);
}

void Engine::UnregisterBehaviour(Behaviour* behaviour) {
    behaviours[behaviour->registrySlot] = nullptr;
    behavioursRemoved = true;
}

void Engine::QueueDestroy(GameObject* object) {
    destroyedObjects.emplace_back(object);
}

void Engine::QueueDestroy(Component* component) {
    destroyedComponents.emplace_back(component);
}

void Engine::AddSceneToBuild(std::string name, SceneBuilder builder) {
    buildList.push_back({std::move(name), std::move(builder)});
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoad(int buildIndex) {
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

void Engine::RunPendingStarts() {
    std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour && !behaviour->started && behaviour->awoken && behaviour->isActiveAndEnabled()) {
            behaviour->started = true;
            behaviour->Start();
        }
    }
}

void Engine::RunUpdates() {
    std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour && behaviour->started && behaviour->isActiveAndEnabled()) {
            behaviour->Update();
        }
    }
}

void Engine::AdvanceSceneLoad() {
    if (!pendingLoad || pendingLoad->requestFrame >= Time::frameCount()) {
        return;
    }
    pendingLoad->progressValue = 0.9f;
    if (!pendingLoad->allowSceneActivation) {
        return;
    }
    std::shared_ptr<AsyncOperation> operation = std::move(pendingLoad);
    ActivateScene(operation->buildIndex);
    operation->progressValue = 1;
    operation->done = true;
}

void Engine::ActivateScene(int buildIndex) {
    for (GameObject* root : active->GetRootGameObjects()) {
        DestroyNow(*root);
    }
    scheduler.CollectEnded();
    active->RemoveMarked();

    active = std::make_unique<Scene>(buildList[buildIndex].name, buildIndex);
    deferActivation = true;
    buildList[buildIndex].builder(*active);
    deferActivation = false;
    for (std::size_t i = 0; i < active->objectCount(); ++i) {
        GameObject* object = active->GetObjectAt(i);
        if (object->activeInHierarchy()) {
            object->Wake();
        }
    }
}

void Engine::RemoveDestroyed() {
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        std::vector<Ref<Component>> components = std::move(destroyedComponents);
        destroyedComponents.clear();
        for (const Ref<Component>& component : components) {
            if (component) {
                DestroyNow(*component);
            }
        }
        std::vector<Ref<GameObject>> objects = std::move(destroyedObjects);
        destroyedObjects.clear();
        for (const Ref<GameObject>& object : objects) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
    scheduler.CollectEnded();
    active->RemoveMarked();
    persistent->RemoveMarked();
    CompactBehaviours();
}

// Runs the removal hooks of an object and its descendants and detaches it; the scene frees it afterwards.
void Engine::DestroyNow(GameObject& object) {
    if (object.destroyPending) {
        return;
    }
    if (object.activeInHierarchy()) {
        object.activeFlag = false;
        object.PropagateActivation(false);
    }
    object.scene()->MarkForRemoval(object);
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.GetComponentAt(i))) {
            scheduler.StopOwnedBy(behaviour);
            if (behaviour->awoken) {
                behaviour->OnDestroy();
            }
        }
    }
    Transform* transform = object.transform();
    while (transform->childCount() > 0) {
        Transform* child = transform->GetChild(transform->childCount() - 1);
        DestroyNow(*child->gameObject());
        child->DetachFromParent();
    }
    transform->DetachFromParent();
}

void Engine::DestroyNow(Component& component) {
    GameObject* object = component.gameObject();
    if (object == nullptr || &component == object->transform()) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        if (behaviour->enableNotified) {
            behaviour->enableNotified = false;
            behaviour->OnDisable();
        }
        scheduler.StopOwnedBy(behaviour);
        if (behaviour->awoken) {
            behaviour->OnDestroy();
        }
    }
    object->RemoveComponent(&component);
}

void Engine::CompactBehaviours() {
    if (!behavioursRemoved) {
        return;
    }
    std::erase(behaviours, nullptr);
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        behaviours[i]->registrySlot = i;
    }
    behavioursRemoved = false;
}

} // namespace engine
