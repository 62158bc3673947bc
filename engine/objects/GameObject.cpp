#include "engine/objects/GameObject.h"

#include "engine/objects/Behaviour.h"
#include "engine/objects/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string objectName) : Object(std::move(objectName)) {}

GameObject::~GameObject() {
    // Components go in reverse order so that the transform, added first, is the last to go.
    while (!slots.empty()) {
        slots.pop_back();
    }
}

GameObject* GameObject::Create(std::string name) {
    return Create(std::move(name), Engine::Current().activeScene());
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    return CreateIn(std::move(name), scene);
}

GameObject* GameObject::CreateIn(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* created = object.get();
    scene.Add(std::move(object));
    created->AddComponent<Transform>();
    created->transformComponent = created->GetComponent<Transform>();
    return created;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    Engine& engine = Engine::Current();
    bool wasDeferred = engine.deferActivation;
    engine.deferActivation = true;
    GameObject* copy = CopyTree(original, parent);
    engine.deferActivation = wasDeferred;
    if (!wasDeferred && copy->activeInHierarchy()) {
        copy->PropagateActivation(true);
    }
    return copy;
}

GameObject* GameObject::CopyTree(const GameObject& original, Transform* parent) {
    Scene& scene = parent ? *parent->gameObject()->scene() : Engine::Current().activeScene();
    GameObject* copy = CreateIn(original.name, scene);
    copy->activeFlag = original.activeFlag;
    const Transform* source = original.transform();
    copy->transform()->SetLocalPosition(source->localPosition());
    copy->transform()->SetLocalRotation(source->localRotation());
    copy->transform()->SetLocalScale(source->localScale());
    copy->transform()->SetParent(parent, false);
    for (const Slot& slot : original.slots) {
        if (slot.component.get() == source) {
            continue;
        }
        std::unique_ptr<Component> cloned = slot.cloner(*slot.component);
        if (!cloned) {
            Log::Error("Component of '" + original.name + "' cannot be copied and was left out");
            continue;
        }
        copy->Attach(std::move(cloned), slot.cloner);
    }
    for (int i = 0; i < source->childCount(); ++i) {
        CopyTree(*source->GetChild(i)->gameObject(), copy->transform());
    }
    return copy;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* walk = transformComponent; walk; walk = walk->parent()) {
        if (!walk->gameObject()->activeFlag) {
            return false;
        }
    }
    return activeFlag;
}

void GameObject::SetActive(bool value) {
    if (activeFlag == value) {
        return;
    }
    bool wasActive = activeInHierarchy();
    activeFlag = value;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) {
        PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, Cloner cloner) {
    Component* attached = component.get();
    attached->owner = this;
    slots.push_back({std::move(component), cloner});
    auto* behaviour = dynamic_cast<Behaviour*>(attached);
    if (!behaviour || Engine::Current().activationDeferred() || !activeInHierarchy()) {
        return;
    }
    behaviour->awoken = true;
    behaviour->Awake();
    if (behaviour->enabledFlag && behaviour->gameObject() && activeInHierarchy() &&
        !behaviour->enableNotified) {
        behaviour->enableNotified = true;
        behaviour->OnEnable();
    }
}

void GameObject::NotifyEnableChange(Behaviour& behaviour) {
    if (Engine::Current().activationDeferred() || !activeInHierarchy() || !behaviour.awoken) {
        return;
    }
    if (behaviour.enabledFlag && !behaviour.enableNotified) {
        behaviour.enableNotified = true;
        behaviour.OnEnable();
    } else if (!behaviour.enabledFlag && behaviour.enableNotified) {
        behaviour.enableNotified = false;
        behaviour.OnDisable();
    }
}

void GameObject::PropagateActivation(bool nowActive) {
    if (Engine::Current().activationDeferred()) {
        return;
    }
    if (nowActive) {
        Wake();
    } else {
        Sleep();
    }
    for (int i = 0; i < transformComponent->childCount(); ++i) {
        GameObject* child = transformComponent->GetChild(i)->gameObject();
        if (child->activeFlag) {
            child->PropagateActivation(nowActive);
        }
    }
}

void GameObject::Wake() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(slots[i].component.get());
        if (!behaviour) {
            continue;
        }
        if (!behaviour->awoken) {
            behaviour->awoken = true;
            behaviour->Awake();
        }
        if (behaviour->enabledFlag && !behaviour->enableNotified && activeInHierarchy()) {
            behaviour->enableNotified = true;
            behaviour->OnEnable();
        }
    }
}

void GameObject::Sleep() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(slots[i].component.get());
        if (!behaviour) {
            continue;
        }
        Engine::Current().routines().StopOwnedBy(behaviour);
        if (behaviour->enableNotified) {
            behaviour->enableNotified = false;
            behaviour->OnDisable();
        }
    }
}

void GameObject::RemoveComponent(Component* component) {
    std::erase_if(slots, [&](const Slot& slot) { return slot.component.get() == component; });
}

void Destroy(GameObject* object) {
    if (object) {
        Engine::Current().QueueDestroy(object);
    }
}

void Destroy(Component* component) {
    if (component) {
        Engine::Current().QueueDestroy(component);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    if (object->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad works on root objects only: '" + object->name + "' is a child");
        return;
    }
    Engine::Current().persistentScene().Adopt(*object);
}

} // namespace engine
