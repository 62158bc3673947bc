#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

#include <string>

namespace game {

// Readable class name without namespaces, for the objects that Instance creates.
std::string ShortTypeName(const char* mangledName);

// Base of the components that exist once per scene. Instance returns the cached component; when there is
// none (or it has been destroyed) it takes the first active one in the loaded scenes, or else creates one
// on a new object named "(singleton) " + the class name, and calls OnInstanceResolved on it.
template <class T> class Singleton : public engine::Behaviour {
public:
    static T& Instance() {
        if (!instance) {
            instance = engine::FindFirstObjectByType<T>();
            if (!instance) {
                auto* object = engine::GameObject::Create("(singleton) " + ShortTypeName(typeid(T).name()));
                instance = object->AddComponent<T>();
            }
            instance->OnInstanceResolved();
        }
        return *instance;
    }

protected:
    virtual void OnInstanceResolved() {}

private:
    static inline engine::Ref<T> instance;
};

} // namespace game
