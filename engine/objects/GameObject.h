#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;
class Scene;
class Transform;

// A named, activatable object with a transform and components. Its scene owns it; everything else holds
// it through a Ref or, within a frame, a plain pointer.
class GameObject : public Object {
public:
    // A new, active object at the scene root of the active scene (or of the given scene).
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, Scene& scene);
    // A copy of the original with its components and children, placed under the parent with the original's
    // local values. Components that cannot be copied are left out with a logged error.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transformComponent; }
    Scene* scene() const { return owningScene; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component), {&CloneAs<T>, TypeKey<T>()});
        return added;
    }

    template <class T> T* GetComponent() const {
        for (const Slot& slot : slots) {
            if (T* found = As<T>(slot)) {
                return found;
            }
        }
        return nullptr;
    }

    // Calls visit(T&) for every component that is a T, in order.
    template <class T, class Visit> void ForEachComponent(Visit&& visit) const {
        for (const Slot& slot : slots) {
            if (T* found = As<T>(slot)) {
                visit(*found);
            }
        }
    }

    template <class T> T* GetComponentInChildren() const;

    std::size_t componentCount() const { return slots.size(); }
    Component* GetComponentAt(std::size_t index) const { return slots[index].component.get(); }

    bool activeSelf() const { return activeFlag; }
    // Active itself and under active parents only; kept up to date by every change of either.
    bool activeInHierarchy() const { return activeInTree; }
    void SetActive(bool value);

    bool markedForDestroy() const { return destroyPending; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    // The exact class of a component, as the address of a variable that exists once per class.
    using ClassKey = const void*;
    struct ComponentClass {
        Cloner cloner;
        ClassKey key;
    };
    struct Slot {
        std::unique_ptr<Component> component;
        ComponentClass type;
    };

    template <class T> static std::unique_ptr<Component> CloneAs(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else {
            return nullptr;
        }
    }

    template <class T> struct ClassTag { static inline char tag = 0; };
    template <class T> static ClassKey TypeKey() { return &ClassTag<std::remove_cv_t<T>>::tag; }

    // A final class has no subclasses, so comparing keys decides it; a failed dynamic_cast costs far more.
    template <class T> static T* As(const Slot& slot) {
        if constexpr (std::is_final_v<T>) {
            return slot.type.key == TypeKey<T>() ? static_cast<T*>(slot.component.get()) : nullptr;
        } else {
            return dynamic_cast<T*>(slot.component.get());
        }
    }

    explicit GameObject(std::string objectName);
    static GameObject* CreateIn(std::string name, Scene& scene);
    static GameObject* CopyTree(const GameObject& original, Transform* parent);

    void Attach(std::unique_ptr<Component> component, ComponentClass type);
    void RemoveComponent(Component* component);
    // Sets activeFlag and brings activeInTree up to date here and below.
    void SetActiveFlag(bool value);
    void RefreshActiveInTree();

    std::vector<Slot> slots;
    Transform* transformComponent = nullptr;
    Scene* owningScene = nullptr;
    bool activeFlag = true;
    bool activeInTree = true;
    bool destroyPending = false;
};

// Removes the object (with its children) or the component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

} // namespace engine

#include "engine/objects/Transform.h"

namespace engine {

template <class T> T* GameObject::GetComponentInChildren() const {
    if (!activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (int i = 0; i < transformComponent->childCount(); ++i) {
        if (T* found = transformComponent->GetChild(i)->gameObject()->template GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
