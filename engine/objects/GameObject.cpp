/*
 * Creates, copies and switches game objects, and passes their removal to the lifecycle. A new
 * object is handed to its scene, which owns it, before it gets its transform. Copies are built
 * recursively while activation is held and are woken in one pass afterwards. Each object caches
 * whether it is active in the tree; a change of that value travels down to the children before the
 * lifecycle runs any hooks for it.
 */
#include "engine/objects/GameObject.h"

#include "engine/objects/Behaviour.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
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
    return Create(std::move(name), World::Current().activeScene());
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

// The copy wakes only once it is whole, so its components see each other's fields as copied.
GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    Lifecycle& lifecycle = World::Current().lifecycle();
    lifecycle.HoldActivation();
    GameObject* copy = CopyTree(original, parent);
    lifecycle.ReleaseActivation();
    // Returns early if an outer hold is still in force; the copy then sleeps until whoever holds
    // activation refreshes it.
    lifecycle.RefreshTree(*copy);
    return copy;
}

GameObject* GameObject::CopyTree(const GameObject& original, Transform* parent) {
    Scene& scene = parent ? *parent->gameObject()->scene() : World::Current().activeScene();
    GameObject* copy = CreateIn(original.name, scene);
    // Sets the flag without SetActive's refresh of the lifecycle, because hooks must wait for the
    // whole copy.
    copy->SetActiveFlag(original.activeFlag);
    const Transform* source = original.transform();
    copy->transform()->SetLocalPosition(source->localPosition());
    copy->transform()->SetLocalRotation(source->localRotation());
    copy->transform()->SetLocalScale(source->localScale());
    copy->transform()->SetParent(parent, false);
    for (const Slot& slot : original.slots) {
        // CreateIn has already given the copy a transform, and its values were carried over above.
        if (slot.component.get() == source) {
            continue;
        }
        std::unique_ptr<Component> cloned = slot.type.cloner(*slot.component);
        if (!cloned) {
            Log::Error("Component of '" + original.name + "' cannot be copied and was left out");
            continue;
        }
        copy->Attach(std::move(cloned), slot.type);
    }
    for (int i = 0; i < source->childCount(); ++i) {
        CopyTree(*source->GetChild(i)->gameObject(), copy->transform());
    }
    return copy;
}

void GameObject::SetActive(bool value) {
    if (activeFlag == value) {
        return;
    }
    // What counts is the effective value, not the flag: switching on a child under an inactive
    // parent goes from false to false, so no hooks run.
    const bool wasActive = activeInHierarchy();
    SetActiveFlag(value);
    if (wasActive != activeInHierarchy()) {
        World::Current().lifecycle().RefreshTree(*this);
    }
}

void GameObject::SetActiveFlag(bool value) {
    activeFlag = value;
    RefreshActiveInTree();
}

// Below an object whose value is unchanged, nothing changes either.
void GameObject::RefreshActiveInTree() {
    // The transform pointer is null until CreateIn has attached the transform; until then the
    // object counts as a root.
    const Transform* parent = transformComponent ? transformComponent->parent() : nullptr;
    const bool active = activeFlag && (!parent || parent->gameObject()->activeInTree);
    if (active == activeInTree) {
        return;
    }
    // Stored before the children are visited, since each child reads its parent's cached value to
    // work out its own.
    activeInTree = active;
    Scene::CountContentsChange();
    if (transformComponent) {
        for (Transform* child : transformComponent->children) {
            child->gameObject()->RefreshActiveInTree();
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, ComponentClass type) {
    Component* attached = component.get();
    // The owner must be set before the refresh below, which reads the object's activation through
    // it.
    attached->owner = this;
    slots.push_back({std::move(component), type});
    Scene::CountContentsChange();
    // Unless activation is held, Awake and OnEnable can run inside this call, so before
    // AddComponent returns.
    if (auto* behaviour = dynamic_cast<Behaviour*>(attached)) {
        World::Current().lifecycle().Refresh(*behaviour);
    }
}

void GameObject::RemoveComponent(Component* component) {
    // Erasing the slot frees the component at once, so its removal hooks must have run by now.
    std::erase_if(slots, [&](const Slot& slot) { return slot.component.get() == component; });
    Scene::CountContentsChange();
}

void Destroy(GameObject* object) {
    if (object) {
        World::Current().lifecycle().QueueDestroy(*object);
    }
}

void Destroy(Component* component) {
    if (component) {
        World::Current().lifecycle().QueueDestroy(*component);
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
    World::Current().persistentScene().Adopt(*object);
}

} // namespace engine
